#pragma once

#include <cstdint>

namespace arcwinder {

// The bitmap of one code page 437 character for a pixel-mode cell 8 pixels
// wide and `cell_height_px` (8, 14 or 16) high: one byte per pixel row, the
// leftmost pixel in the top bit.
const uint8_t* GlyphRows(uint8_t ch, int cell_height_px);

}  // namespace arcwinder
