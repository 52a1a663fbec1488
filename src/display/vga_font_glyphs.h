#pragma once

#include <array>
#include <cstdint>

namespace arcwinder {

// The 256 code page 437 glyphs of one cell height, in code order: one byte
// per pixel row, the leftmost pixel in the top bit.
template <int kHeightPx>
using VgaGlyphs = std::array<std::array<uint8_t, kHeightPx>, 256>;

// The VGA fonts' glyphs, compiled in (vga_font_glyphs.cpp, generated).
extern const VgaGlyphs<8> kVgaGlyphs8;
extern const VgaGlyphs<14> kVgaGlyphs14;
extern const VgaGlyphs<16> kVgaGlyphs16;

}  // namespace arcwinder
