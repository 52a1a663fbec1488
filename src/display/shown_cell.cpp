#include "display/shown_cell.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace arcwinder {
namespace {

// Braille dot bits by dot row (0-3) and dot column (0-1).
constexpr std::array<std::array<uint8_t, 2>, 4> kDotBits = {{
    {0x01, 0x08},
    {0x02, 0x10},
    {0x04, 0x20},
    {0x40, 0x80},
}};

ShownCell PixelBlock(const DisplayModel& model, int row, int column) {
  const int height = model.mode().cell_height_px;
  const int left = 8 * (column - 1);
  const int top = height * (row - 1);
  const bool two_colours = model.mode().colours == 2;
  const auto background = static_cast<uint8_t>(model.shownColour(0));
  // Non-background pixels by palette index; in the colour modes an index
  // shows as its low four bits, so the counts are those of the shown colours.
  std::array<int, 16> colour_count{};
  uint8_t dots = 0;
  const int bottom = std::min(height, model.heightPx() - top);
  for (int y = 0; y < bottom; ++y) {
    // Each half of the row's eight pixels at once.
    const uint8_t* pixels = model.pixelRow(top + y) + left;
    uint32_t left_half = 0;
    uint32_t right_half = 0;
    std::memcpy(&left_half, pixels, sizeof left_half);
    std::memcpy(&right_half, pixels + 4, sizeof right_half);
    if ((left_half | right_half) == 0) continue;  // most of a picture is background
    const int dot_row = y * 4 / height;
    if (left_half != 0) dots |= kDotBits[dot_row][0];
    if (right_half != 0) dots |= kDotBits[dot_row][1];
    if (two_colours) continue;
    for (int x = 0; x < 8; ++x) {
      if (pixels[x] != 0) ++colour_count[pixels[x] & 0x0F];
    }
  }
  // An empty block is a blank.
  if (dots == 0) return ShownCell{.background = background};
  // Every pixel not in the background shows white in the two-colour mode.
  uint8_t foreground = 15;
  if (!two_colours) {
    int most = 0;
    for (int colour = 1; colour < 16; ++colour) {
      if (colour_count[colour] > colour_count[most]) most = colour;
    }
    if (colour_count[most] != 0) foreground = static_cast<uint8_t>(most);
  }
  return ShownCell{
      .braille = true, .braille_dots = dots, .foreground = foreground, .background = background};
}

}  // namespace

ShownCell ShownCellAt(const DisplayModel& model, int row, int column) {
  if (model.characterMode()) return ShownCellOf(model.cellAt(row, column));
  const PrintedChar printed = model.printedAt(row, column);
  if (printed.present) {
    return ShownCell{.ch = printed.ch,
                     .foreground = static_cast<uint8_t>(model.shownColour(printed.fg)),
                     .background = static_cast<uint8_t>(model.shownColour(0))};
  }
  return PixelBlock(model, row, column);
}

}  // namespace arcwinder
