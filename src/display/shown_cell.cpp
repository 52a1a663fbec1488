#include "display/shown_cell.h"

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
  std::array<int, 16> colour_count{};
  ShownCell shown;
  shown.background = static_cast<uint8_t>(model.shownColour(0));
  for (int y = 0; y < height && top + y < model.heightPx(); ++y) {
    // Most of a picture is background: a row of eight blank pixels at once.
    uint64_t eight_pixels = 0;
    std::memcpy(&eight_pixels, model.pixelRow(top + y) + left, sizeof eight_pixels);
    if (eight_pixels == 0) continue;
    const int dot_row = y * 4 / height;
    for (int x = 0; x < 8; ++x) {
      const uint8_t index = model.pixel(left + x, top + y);
      if (index == 0) continue;
      ++colour_count[model.shownColour(index)];
      shown.braille_dots |= kDotBits[dot_row][x / 4];
    }
  }
  if (shown.braille_dots == 0) return shown;  // an empty block is a blank
  shown.braille = true;
  int most = 0;
  for (int colour = 1; colour < 16; ++colour) {
    if (colour_count[colour] > colour_count[most]) most = colour;
  }
  shown.foreground = static_cast<uint8_t>(colour_count[most] ? most : 15);
  return shown;
}

}  // namespace

ShownCell ShownCellAt(const DisplayModel& model, int row, int column) {
  if (model.characterMode()) {
    const Cell cell = model.cellAt(row, column);
    return ShownCell{.ch = cell.ch,
                     .foreground = static_cast<uint8_t>(cell.attr & 0x0F),
                     .background = static_cast<uint8_t>((cell.attr >> 4) & 7),
                     .blink = (cell.attr & 0x80) != 0};
  }
  const PrintedChar printed = model.printedAt(row, column);
  if (printed.present) {
    return ShownCell{.ch = printed.ch,
                     .foreground = static_cast<uint8_t>(model.shownColour(printed.fg)),
                     .background = static_cast<uint8_t>(model.shownColour(0))};
  }
  return PixelBlock(model, row, column);
}

}  // namespace arcwinder
