#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "screens/screen_display.h"
#include "screens/screen_record.h"

namespace arcwinder {

// Puts the named screen of a screen library on the text display with its
// transition effect and drop shadow. `library_name` gets ".QSL" appended when
// it has no "."; `display_word` is a control value on entry (-1 set the row
// count and draw the shadow, -2 neither, -3 only set the row count, 0 or more
// only the shadow) and the screen's display word afterwards; `result` is -1
// (library unreadable), 1 (no such screen), 2 (too deep for the adapter) or
// 0 (shown).
void ShowLibraryScreen(ScreenDisplay& display, std::string& library_name,
                       std::string_view screen_name, int attribute_mode, int16_t& display_word,
                       int16_t& result);

// Darkens the cells right of and below `window` to attribute 8, characters
// kept: two columns on the right from the second row to one row below the
// window (not when the window reaches column 79), and the row below the
// window from its third column on; nothing below row `rows`.
void DrawShadow(DisplayModel& screen, const ScreenWindow& window, int rows);

}  // namespace arcwinder
