#pragma once

#include "shell/shell_state.h"

namespace arcwinder {

// The main menu in the presentation of the display setting, entered with the
// switch to the screen mode of the display setting: shows the menu, reads a
// selection, runs the chosen screen and shows the menu again, until End
// Program.
void MainMenu(ShellState& state);

}  // namespace arcwinder
