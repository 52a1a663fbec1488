#pragma once

#include "console/failure.h"

namespace arcwinder::testing {

// The error number of the failure an action raises; 0 when it raises none.
int FailureNumberOf(auto&& action) {
  try {
    action();
  } catch (const Failure& failure) {
    return failure.error_number;
  }
  return 0;
}

}  // namespace arcwinder::testing
