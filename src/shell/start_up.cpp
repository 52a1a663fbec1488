#include "shell/start_up.h"

#include <array>
#include <string_view>

#include "pictures/title_pictures.h"
#include "shell/display_setting.h"

namespace arcwinder {
namespace {

constexpr int kOpeningScreensSeconds = 6;
constexpr int kOpeningNoticeSeconds = 4;

struct NoticeLine {
  int row;
  std::string_view text;
};

// The opening notice of the presentations without designed screens.
constexpr std::array kOpeningNotice = {
    NoticeLine{9, "A R C W I N D E R"},
    NoticeLine{11, "Calculations for the Design of Tesla Coils"},
    NoticeLine{13, "Coils, Capacitors, Spark Gaps and Transformers"},
    NoticeLine{16, "Starting ..."},
};

// The opening notice: a few lines centred on the character screen.
void ShowOpeningNotice(Console& console) {
  for (const NoticeLine& line : kOpeningNotice) {
    const int column = (kTextColumns - static_cast<int>(line.text.size())) / 2 + 1;
    PrintLineAt(console, line.row, column, line.text);
  }
}

}  // namespace

void DrawTitlePicture(ShellState& state) {
  if (state.display_mode == kColourDisplay) {
    ColourTitlePicture(state.canvas);
  } else {
    MonoTitlePicture(state.canvas);
  }
}

void StartUp(ShellState& state, const StartOptions& options) {
  Console& console = state.console;
  state.display_word = -1;
  console.setCursorVisible(false);
  console.clearScreen();
  state.display_mode =
      options.display_setting ? *options.display_setting : ReadDisplaySetting(console.files());
  if (options.skip_opening) return;

  if (state.display_mode == kColourDisplay) {
    ShowProgramScreen(state, "COMPANY");
    ShowProgramScreen(state, "COMPHDR");
    console.pause(kOpeningScreensSeconds);
  } else {
    ShowOpeningNotice(console);
    console.pause(kOpeningNoticeSeconds);
  }

  DrawTitlePicture(state);
  console.pause(kTitlePictureSeconds);
}

}  // namespace arcwinder
