#include "pictures/colour_plane.h"

#include <algorithm>
#include <array>
#include <vector>

namespace arcwinder {

namespace {

// The colour each palette index shows, looked up once rather than per pixel.
std::array<uint8_t, 256> ShownColours(const DisplayModel& model) {
  std::array<uint8_t, 256> shown{};
  for (int index = 0; index < 256; ++index) {
    shown[index] = static_cast<uint8_t>(model.shownColour(static_cast<uint8_t>(index)) & 0x0F);
  }
  return shown;
}

// The first plane position whose nearest-neighbour source is at or after
// `source` (plane position p samples source p * source_size / plane_size).
int FirstSampling(int source, int source_size, int plane_size) {
  return static_cast<int>((static_cast<long long>(source) * plane_size + source_size - 1) /
                          source_size);
}

}  // namespace

void UpdateShownPlane(ColourPlane& plane, const DisplayModel& model, int x0_px, int y0_px,
                      int x1_px, int y1_px) {
  if (model.characterMode() || plane.width_px <= 0 || plane.height_px <= 0) return;
  const int source_width = model.widthPx();
  const int source_height = model.heightPx();
  const int from_x = FirstSampling(std::max(x0_px, 0), source_width, plane.width_px);
  const int to_x = FirstSampling(std::min(x1_px, source_width), source_width, plane.width_px);
  const int from_y = FirstSampling(std::max(y0_px, 0), source_height, plane.height_px);
  const int to_y = FirstSampling(std::min(y1_px, source_height), source_height, plane.height_px);
  if (from_x >= to_x) return;
  const std::array<uint8_t, 256> shown = ShownColours(model);
  std::vector<int> source_x(static_cast<size_t>(to_x - from_x));
  for (int x = from_x; x < to_x; ++x) {
    source_x[x - from_x] =
        static_cast<int>(static_cast<long long>(x) * source_width / plane.width_px);
  }
  for (int y = from_y; y < to_y; ++y) {
    const int source_y =
        static_cast<int>(static_cast<long long>(y) * source_height / plane.height_px);
    const uint8_t* source_row = model.pixelRow(source_y);
    uint8_t* row = plane.colours.data() + static_cast<size_t>(y) * plane.width_px;
    for (int x = from_x; x < to_x; ++x) row[x] = shown[source_row[source_x[x - from_x]]];
  }
}

ColourPlane ScaledPlane(const ColourPlane& plane, int width_px, int height_px) {
  if (width_px == plane.width_px && height_px == plane.height_px) return plane;
  ColourPlane scaled;
  if (plane.width_px <= 0 || plane.height_px <= 0 || width_px <= 0 || height_px <= 0) return scaled;
  scaled.width_px = width_px;
  scaled.height_px = height_px;
  scaled.colours.resize(static_cast<size_t>(width_px) * height_px);
  std::vector<int> source_x(width_px);
  for (int x = 0; x < width_px; ++x) {
    source_x[x] = static_cast<int>(static_cast<long long>(x) * plane.width_px / width_px);
  }
  for (int y = 0; y < height_px; ++y) {
    const int source_y = static_cast<int>(static_cast<long long>(y) * plane.height_px / height_px);
    const uint8_t* from = plane.colours.data() + static_cast<size_t>(source_y) * plane.width_px;
    uint8_t* row = scaled.colours.data() + static_cast<size_t>(y) * width_px;
    if (y > 0 &&
        source_y == static_cast<int>(static_cast<long long>(y - 1) * plane.height_px / height_px)) {
      std::copy(row - width_px, row, row);  // the same source row as the one above
      continue;
    }
    for (int x = 0; x < width_px; ++x) row[x] = from[source_x[x]];
  }
  return scaled;
}

ColourPlane ShownPlane(const DisplayModel& model, int width_px, int height_px) {
  ColourPlane plane;
  if (model.characterMode() || width_px <= 0 || height_px <= 0) return plane;
  plane.width_px = width_px;
  plane.height_px = height_px;
  plane.colours.resize(static_cast<size_t>(width_px) * height_px);
  UpdateShownPlane(plane, model, 0, 0, model.widthPx(), model.heightPx());
  return plane;
}

}  // namespace arcwinder
