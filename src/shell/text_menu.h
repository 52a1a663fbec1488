#pragma once

#include "shell/shell_state.h"

namespace arcwinder {

// Puts the designed menu screen "KMENU2" on the character screen. The screen
// is designed for 43 or 50 rows; the selection editor writes on row 38.
void ShowTextMenuScreen(ShellState& state);

// After a selection in the text menu: the "Blank" screen (with the row
// setting forced, so the following screens get 25 rows) and the cursor
// hidden.
void LeaveTextMenu(ShellState& state);

}  // namespace arcwinder
