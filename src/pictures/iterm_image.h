#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace arcwinder {

// The escape sequence (OSC 1337, iTerm2's inline images, also understood by
// WezTerm, mlterm and VS Code's terminal) that shows a PNG picture at the
// cursor at exactly width_px x height_px screen pixels.
std::string ItermImage(const std::vector<uint8_t>& png, int width_px, int height_px);

}  // namespace arcwinder
