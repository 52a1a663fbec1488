#pragma once

#include <optional>

namespace arcwinder {

// What one screen mode of the emulated adapter looks like.
struct ModeInfo {
  int number = 0;
  bool character_mode = false;
  int width_px = 0;   // 0 in character mode
  int height_px = 0;  // 0 in character mode
  int colours = 16;   // 2 in the black-and-white pixel mode
  int text_rows = 25;
  int cell_height_px = 0;  // 8, 14 or 16 in pixel modes
};

// The modes the emulated adapter provides. Modes 1-13 that the table does not
// name exist as 16-colour 640 x 200 pixel modes with 8 x 8 cells; any number
// outside 0-13 is not a mode (std::nullopt).
std::optional<ModeInfo> FindMode(int number);

inline constexpr int kTextColumns = 80;

}  // namespace arcwinder
