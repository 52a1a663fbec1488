#include "pictures/kitty_image.h"

#include <algorithm>

#include "pictures/base64.h"

namespace arcwinder {
namespace {

constexpr size_t kChunk = 4096;

}  // namespace

std::string KittyImage(const std::vector<uint8_t>& png, uint32_t image_id,
                       const KittyPlacement& placement) {
  const std::string payload = Base64(png);
  // a=T: transmit and show; f=100: PNG; q=2: no answers; C=1: cursor stays.
  std::string keys = "a=T,f=100,q=2,C=1,i=" + std::to_string(image_id);
  if (placement.offset_x_px > 0) keys += ",X=" + std::to_string(placement.offset_x_px);
  if (placement.offset_y_px > 0) keys += ",Y=" + std::to_string(placement.offset_y_px);
  if (placement.layer != 0) keys += ",z=" + std::to_string(placement.layer);
  std::string out;
  out.reserve(payload.size() + payload.size() / kChunk * 16 + 64);
  size_t at = 0;
  do {
    const size_t length = std::min(kChunk, payload.size() - at);
    const bool more = at + length < payload.size();
    out += "\x1b_G";
    if (at == 0) out += keys + ",";
    out += more ? "m=1;" : "m=0;";
    out.append(payload, at, length);
    out += "\x1b\\";
    at += length;
  } while (at < payload.size());
  return out;
}

std::string KittyDelete(uint32_t image_id) {
  return "\x1b_Ga=d,d=I,q=2,i=" + std::to_string(image_id) + "\x1b\\";
}

}  // namespace arcwinder
