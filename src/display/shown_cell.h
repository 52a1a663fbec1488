#pragma once

#include <cstdint>

#include "display/display_model.h"

namespace arcwinder {

// What one text cell of the display looks like on a character terminal: a
// code page 437 character, or in pixel modes a braille pattern standing for
// the cell's block of pixels, with colour numbers 0-15.
struct ShownCell {
  uint8_t ch = ' ';
  bool braille = false;
  uint8_t braille_dots = 0;  // bit k set: braille dot k + 1 (U+2800 + dots)
  uint8_t foreground = 7;
  uint8_t background = 0;
  bool blink = false;
  friend bool operator==(const ShownCell&, const ShownCell&) = default;
};

// A character-mode cell as shown: its character in its attribute's colours.
inline ShownCell ShownCellOf(Cell cell) {
  return ShownCell{.ch = cell.ch,
                   .foreground = static_cast<uint8_t>(cell.attr & 0x0F),
                   .background = static_cast<uint8_t>((cell.attr >> 4) & 7),
                   .blink = (cell.attr & 0x80) != 0};
}

// The cell at (row, column): in character mode the stored character in its
// attribute's colours; in pixel modes the character printed there if its
// record still holds one, otherwise the braille pattern of the cell's pixels
// (a dot for each part of the block that has a pixel not in the background)
// in the block's most frequent non-background colour.
ShownCell ShownCellAt(const DisplayModel& model, int row, int column);

}  // namespace arcwinder
