#include "pictures/colour_plane.h"

#include <array>

namespace arcwinder {

ColourPlane ShownPlane(const DisplayModel& model, int width_px, int height_px) {
  ColourPlane plane;
  if (model.characterMode() || width_px <= 0 || height_px <= 0) return plane;
  plane.width_px = width_px;
  plane.height_px = height_px;
  plane.colours.resize(static_cast<size_t>(width_px) * height_px);
  // The colour each palette index shows, looked up once rather than per pixel.
  std::array<uint8_t, 256> shown{};
  for (int index = 0; index < 256; ++index) {
    shown[index] = static_cast<uint8_t>(model.shownColour(static_cast<uint8_t>(index)) & 0x0F);
  }
  std::vector<int> source_x(width_px);
  for (int x = 0; x < width_px; ++x) {
    source_x[x] = static_cast<int>(static_cast<long long>(x) * model.widthPx() / width_px);
  }
  for (int y = 0; y < height_px; ++y) {
    const int source_y = static_cast<int>(static_cast<long long>(y) * model.heightPx() / height_px);
    uint8_t* row = plane.colours.data() + static_cast<size_t>(y) * width_px;
    for (int x = 0; x < width_px; ++x) row[x] = shown[model.pixel(source_x[x], source_y)];
  }
  return plane;
}

}  // namespace arcwinder
