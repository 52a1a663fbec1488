#pragma once

#include "console/backend.h"
#include "console/console.h"
#include "console/file_port.h"

namespace arcwinder {

// The whole program on a back end, from start-up to program end; returns the
// exit status. Data files are read through `files`.
int RunProgram(Backend& backend, FilePort& files);

// The same on a console that already exists (so a test can look at the
// screen afterwards).
int RunProgramOn(Console& console);

}  // namespace arcwinder
