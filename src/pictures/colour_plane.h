#pragma once

#include <cstdint>
#include <vector>

#include "display/display_model.h"

namespace arcwinder {

// A picture as colour numbers 0-15 of the PC palette, row by row: what the
// picture encoders send to a terminal that shows pixels.
struct ColourPlane {
  int width_px = 0;
  int height_px = 0;
  std::vector<uint8_t> colours;  // width_px * height_px

  uint8_t at(int x, int y) const { return colours[static_cast<size_t>(y) * width_px + x]; }
  friend bool operator==(const ColourPlane&, const ColourPlane&) = default;
};

// A pixel mode's picture as its colours, sampled nearest-neighbour to
// width_px x height_px: a whole multiple of the picture's size repeats each
// pixel exactly, a smaller size drops rows and columns evenly. Character mode
// has no picture (an empty plane).
ColourPlane ShownPlane(const DisplayModel& model, int width_px, int height_px);

// Samples again the part of `plane` (made by ShownPlane from the same
// model) that comes from the picture's pixels x0_px..x1_px, y0_px..y1_px (end
// not included): after those pixels changed, the plane is as ShownPlane
// would make it now.
void UpdateShownPlane(ColourPlane& plane, const DisplayModel& model, int x0_px, int y0_px,
                      int x1_px, int y1_px);

// A plane sampled nearest-neighbour to width_px x height_px, as ShownPlane
// samples the model.
ColourPlane ScaledPlane(const ColourPlane& plane, int width_px, int height_px);

// The same at the picture's own size.
inline ColourPlane ShownPlane(const DisplayModel& model) {
  return ShownPlane(model, model.widthPx(), model.heightPx());
}

}  // namespace arcwinder
