#pragma once

#include <cstdint>
#include <vector>

#include "pictures/colour_plane.h"

namespace arcwinder {

// The plane as a PNG file held in memory: a 16-colour palette image (four
// bits a pixel, the PC palette), which any PNG reader shows pixel for pixel.
// Throws std::bad_alloc when libpng runs out of memory.
std::vector<uint8_t> EncodePng(const ColourPlane& plane);

}  // namespace arcwinder
