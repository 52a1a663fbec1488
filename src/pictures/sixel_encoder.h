#pragma once

#include <string>

#include "pictures/colour_plane.h"

namespace arcwinder {

// A sixel image (the DEC terminals' picture format) of the plane's rows from
// `top_px` down, to be drawn with the terminal's cursor at the top-left cell of
// row `top_px`. Colour registers 0-15 hold the PC palette; the picture is sent
// one band of six pixel rows at a time, each colour of a band as one line of
// run-length-coded sixels; no dithering, every pixel drawn in its own colour.
//
// With `shown` (the same plane as the terminal already shows it) only the
// bands that differ from it are drawn; the bands in between are passed over
// and keep what the terminal shows (the image leaves undrawn pixels alone).
// "" when no band differs.
std::string SixelImage(const ColourPlane& plane, int top_px = 0,
                       const ColourPlane* shown = nullptr);

}  // namespace arcwinder
