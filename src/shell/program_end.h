#pragma once

#include "shell/shell_state.h"

namespace arcwinder {

// End Program: the closing screens that fit the display setting (the
// library's "COM" and "ADDRESS" for the colour presentation, the printed
// disclaimer for 2 and 12), a wait for any key with no time limit and a
// cleared screen. The program ends after it.
void ProgramEnd(ShellState& state);

// Whether End Program is offered for a display setting; for the others the
// menu entry is ignored.
bool EndsProgram(int16_t display_mode);

}  // namespace arcwinder
