#pragma once

#include "shell/shell_state.h"

namespace arcwinder {

// End Program: the closing screens that fit the display setting (the
// library's "COM" and "ADDRESS" for the colour presentation, the printed
// disclaimer for every graphics presentation), a wait for any key with no
// time limit and a cleared screen. The program ends after it, whatever the
// display setting.
void ProgramEnd(ShellState& state);

}  // namespace arcwinder
