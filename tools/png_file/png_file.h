#pragma once

#include <string>

#include "display/display_model.h"
#include "pictures/display_render.h"

namespace arcwinder {

// Writes an image as a PNG file, each pixel row `row_repeat` times (2 shows a
// 640 x 200 picture in roughly the proportions of its 4:3 display). A file
// that cannot be written is failure 75.
void WritePng(const RgbImage& image, const std::string& path, int row_repeat = 1);

// RenderDisplay and WritePng in one.
void WriteSnapshot(const DisplayModel& model, const std::string& path, int row_repeat = 1);

}  // namespace arcwinder
