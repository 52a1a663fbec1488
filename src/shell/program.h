#pragma once

#include "console/backend.h"

namespace arcwinder {

// The whole program on a back end, from start-up to program end; returns the
// exit status.
int RunProgram(Backend& backend);

}  // namespace arcwinder
