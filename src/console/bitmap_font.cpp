#include "console/bitmap_font.h"

#include <array>

namespace arcwinder {
namespace {

// A plain box stands for every printable character until a real font is loaded.
std::array<uint8_t, 16> BoxGlyph(int height) {
  std::array<uint8_t, 16> rows{};
  for (int y = 1; y < height - 1; ++y) rows[y] = (y == 1 || y == height - 2) ? 0x7E : 0x42;
  return rows;
}

}  // namespace

const uint8_t* GlyphRows(uint8_t ch, int cell_height_px) {
  static const std::array<uint8_t, 16> blank{};
  static const std::array<uint8_t, 16> box8 = BoxGlyph(8);
  static const std::array<uint8_t, 16> box14 = BoxGlyph(14);
  static const std::array<uint8_t, 16> box16 = BoxGlyph(16);
  if (ch == 0 || ch == ' ' || ch == 255) return blank.data();
  if (cell_height_px >= 16) return box16.data();
  return cell_height_px >= 14 ? box14.data() : box8.data();
}

}  // namespace arcwinder
