#include "shell/text_menu.h"

namespace arcwinder {

void ShowTextMenuScreen(ShellState& state) {
  Console& console = state.console;
  console.clearScreen();
  console.setScreenMode(0);
  ShowProgramScreen(state, "KMENU2");
}

void LeaveTextMenu(ShellState& state) {
  state.display_word = -1;
  ShowProgramScreen(state, "Blank");
  state.console.setCursorVisible(false);
}

}  // namespace arcwinder
