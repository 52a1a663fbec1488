#include "shell/program_end.h"

#include <array>
#include <string_view>

namespace arcwinder {
namespace {

constexpr std::array<std::string_view, 3> kDisclaimer = {
    "This program is supplied as it stands, without any guarantee as to its",
    "contents. Its author and the author's associates are not liable for any",
    "action resulting from the use or misuse of this program.",
};

void ShowEndScreens(ShellState& state) {
  Console& console = state.console;
  console.clearScreen();
  console.setScreenMode(0);
  state.display_word = -1;
  ShowProgramScreen(state, "COM");
  ShowProgramScreen(state, "ADDRESS");
}

void ShowDisclaimer(Console& console) {
  console.clearScreen();
  PrintLineAt(console, 17, 4, "Disclaimer:");
  int row = 18;
  for (const std::string_view line : kDisclaimer) PrintLineAt(console, row++, 7, line);
}

}  // namespace

void ProgramEnd(ShellState& state) {
  Console& console = state.console;
  if (state.display_mode == kColourDisplay) {
    ShowEndScreens(state);
  } else {
    ShowDisclaimer(console);
  }
  console.pause(0);
  console.clearScreen();
  console.present();
}

}  // namespace arcwinder
