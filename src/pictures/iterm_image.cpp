#include "pictures/iterm_image.h"

#include "pictures/base64.h"

namespace arcwinder {

std::string ItermImage(const std::vector<uint8_t>& png, int width_px, int height_px) {
  return "\x1b]1337;File=inline=1;size=" + std::to_string(png.size()) +
         ";width=" + std::to_string(width_px) + "px;height=" + std::to_string(height_px) +
         "px;preserveAspectRatio=0:" + Base64(png) + "\a";
}

}  // namespace arcwinder
