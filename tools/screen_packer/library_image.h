#pragma once

#include <cstdint>
#include <vector>

#include "screen_design.h"

namespace arcwinder::packer {

// The run-length coded cell stream of a window: a run of three or more equal
// cells (up to 256) becomes a run marker (character 7, count - 1) and the
// cell; a cell whose character is 7 is always stored as a run.
std::vector<uint8_t> EncodeCells(const std::vector<DesignCell>& cells);

// The whole screen-library file: a 7-byte memory-image header, the data area
// (screen count, marker 26, 14-byte directory entries from data byte 14 on,
// then the records on word boundaries) and one trailing byte. Throws
// DesignError when the screens do not fit the library's 16-bit fields or two
// carry the same name.
std::vector<uint8_t> BuildLibrary(const std::vector<ScreenDesign>& screens);

}  // namespace arcwinder::packer
