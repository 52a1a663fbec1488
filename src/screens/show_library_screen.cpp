#include "screens/show_library_screen.h"

#include <algorithm>

#include "screens/library_reader.h"
#include "screens/screen_effects.h"

namespace arcwinder {
namespace {

constexpr uint8_t kShadowAttribute = 0x08;

// The console's row count that shows `rows` rows: the text modes have 25, 43
// or 50 rows, so an odd wanted count gets the next larger of those.
int ConsoleRowsFor(int rows) {
  if (rows <= 25) return 25;
  if (rows <= 43) return 43;
  return 50;
}

void Darken(DisplayModel& screen, int row, int column) {
  Cell cell = screen.cellAt(row, column);
  cell.attr = kShadowAttribute;
  screen.setCell(row, column, cell);
}

}  // namespace

void DrawShadow(DisplayModel& screen, const ScreenWindow& window, int rows) {
  rows = std::min(rows, screen.rows());
  if (window.right < 79) {
    for (int row = window.top + 1; row <= std::min(window.bottom + 1, rows); ++row) {
      Darken(screen, row, window.right + 1);
      Darken(screen, row, window.right + 2);
    }
  }
  if (rows > window.bottom) {
    for (int column = window.left + 2; column <= window.right; ++column) {
      Darken(screen, window.bottom + 1, column);
    }
  }
}

void ShowLibraryScreen(ScreenDisplay& display, std::string& library_name,
                       std::string_view screen_name, int attribute_mode, int16_t& display_word,
                       int16_t& result) {
  result = -1;
  const int control = display_word;

  library_name = WithDefaultExtension(library_name, ".QSL");
  const ScreenRead screen = ReadLibraryScreen(display.console().files(), library_name, screen_name);
  if (screen.result != 0) {
    result = static_cast<int16_t>(screen.result);
    return;
  }
  display_word = static_cast<int16_t>(screen.display_word);

  const int allowed_rows = AllowedRows(display.adapter().adapter_class, display_word);
  if (allowed_rows < screen.record.window.bottom) {
    result = 2;
    return;
  }

  Console& console = display.console();
  const int current_rows = CurrentRows(display.bios(), console.model());
  if (current_rows < allowed_rows || control == -1 || control == -3) {
    console.setTextRows(ConsoleRowsFor(allowed_rows));
  }

  PlayScreenEffect(display, screen.record, attribute_mode, display_word & 0xFF);
  if (control >= -1) {
    DrawShadow(console.model(), screen.record.window,
               std::min(current_rows, console.model().rows()));
  }
  console.present();
  result = 0;
}

}  // namespace arcwinder
