#pragma once

#include <cfloat>
#include <cmath>

#include "console/failure.h"

namespace arcwinder {

// A number from a typed answer, a table field or a sum of them, stored as the
// single-precision value the table screens keep; a value beyond the single
// range is failure 6 ("Overflow"), as for every other stored value.
inline float SingleValue(double value) {
  if (std::fabs(value) > FLT_MAX) throw Failure(failure::kOverflow);
  return static_cast<float>(value);
}

}  // namespace arcwinder
