#include "shell/shell_state.h"

namespace arcwinder {

void ShowProgramScreen(ShellState& state, std::string_view screen_name) {
  int16_t result = 0;
  ShowLibraryScreen(state.screen_display, state.library_name, screen_name, 0, state.display_word,
                    result);
}

void PrintLineAt(Console& console, int row, int column, std::string_view text) {
  console.setCursor(row, column);
  console.printLine(text);
}

}  // namespace arcwinder
