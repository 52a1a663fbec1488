#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "console/console.h"

namespace arcwinder {

// What the screen library keeps for the whole run: the console it draws on
// and the display adapter's answers, detected on first use.
class ScreenDisplay {
 public:
  explicit ScreenDisplay(Console& console);

  Console& console() { return console_; }

 private:
  Console& console_;
};

// Puts the named screen of a screen library on the text display with its
// transition effect and drop shadow. `library_name` gets ".QSL" appended when
// it has no "."; `display_word` is a control value on entry and the screen's
// display word afterwards; `result` is -1 (library unreadable), 1 (no such
// screen), 2 (too deep for the adapter) or 0 (shown).
void ShowLibraryScreen(ScreenDisplay& display, std::string& library_name,
                       std::string_view screen_name, int attribute_mode, int16_t& display_word,
                       int16_t& result);

}  // namespace arcwinder
