#pragma once

#include "console/backend.h"
#include "console/console.h"

namespace arcwinder {

// The whole program on a back end, from start-up to program end; returns the
// exit status. Data files are read from the current directory.
int RunProgram(Backend& backend);

// The same on a console that already exists (so a test can look at the
// screen afterwards).
int RunProgramOn(Console& console);

}  // namespace arcwinder
