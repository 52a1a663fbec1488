#pragma once

#include <span>
#include <string_view>

#include "console/console.h"

namespace arcwinder {

// One line of a fixed text page: printed at a 1-based row and column. The text
// is code page 437 bytes; a line made of several pieces (a text, a special
// character, more text) is simply their concatenation.
struct PageLine {
  int row;
  int column;
  std::string_view text;
};

// Clears the screen, prints the page's lines in order, each ending its line,
// and waits for one key, which is neither shown nor used. Colours, mode and
// rows stay as the caller left them.
void ShowTextPage(Console& console, std::span<const PageLine> page);

}  // namespace arcwinder
