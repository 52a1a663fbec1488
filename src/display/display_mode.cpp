#include "display/display_mode.h"

#include <array>

namespace arcwinder {
namespace {

constexpr std::array<ModeInfo, 5> kModes = {{
    {.number = 0, .character_mode = true, .colours = 16, .text_rows = 25},
    {.number = 2,
     .width_px = 640,
     .height_px = 200,
     .colours = 2,
     .text_rows = 25,
     .cell_height_px = 8},
    {.number = 8,
     .width_px = 640,
     .height_px = 200,
     .colours = 16,
     .text_rows = 25,
     .cell_height_px = 8},
    {.number = 9,
     .width_px = 640,
     .height_px = 350,
     .colours = 16,
     .text_rows = 25,
     .cell_height_px = 14},
    {.number = 12,
     .width_px = 640,
     .height_px = 480,
     .colours = 16,
     .text_rows = 30,
     .cell_height_px = 16},
}};

}  // namespace

std::optional<ModeInfo> FindMode(int number) {
  if (number < 0 || number > 13) return std::nullopt;
  for (const ModeInfo& mode : kModes) {
    if (mode.number == number) return mode;
  }
  return ModeInfo{.number = number,
                  .width_px = 640,
                  .height_px = 200,
                  .colours = 16,
                  .text_rows = 25,
                  .cell_height_px = 8};
}

}  // namespace arcwinder
