#include "pictures/png_encoder.h"

#include <png.h>

#include <array>
#include <csetjmp>
#include <new>

#include "pictures/display_render.h"

namespace arcwinder {
namespace {

constexpr int kColours = 16;

extern "C" void AppendPngBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* bytes = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  bytes->insert(bytes->end(), data, data + length);
}

extern "C" void FlushNothing(png_structp) {}

}  // namespace

std::vector<uint8_t> EncodePng(const ColourPlane& plane) {
  std::vector<uint8_t> bytes;
  // Two pixels a byte, the left one in the high half.
  const size_t row_bytes = (static_cast<size_t>(plane.width_px) + 1) / 2;
  std::vector<uint8_t> packed(row_bytes * plane.height_px, 0);
  for (int y = 0; y < plane.height_px; ++y) {
    uint8_t* row = packed.data() + row_bytes * y;
    for (int x = 0; x < plane.width_px; ++x) {
      const uint8_t colour = plane.at(x, y) & 0x0F;
      row[x / 2] |= (x % 2 == 0) ? static_cast<uint8_t>(colour << 4) : colour;
    }
  }
  std::array<png_color, kColours> palette{};
  for (int colour = 0; colour < kColours; ++colour) {
    const std::array<uint8_t, 3> rgb = PaletteRgb(colour);
    palette[colour] = png_color{rgb[0], rgb[1], rgb[2]};
  }

  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) throw std::bad_alloc();
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    throw std::bad_alloc();
  }
  // libpng reports its errors by jumping back here; everything with a
  // destructor was created before this point.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw std::bad_alloc();
  }
  png_set_write_fn(png, &bytes, AppendPngBytes, FlushNothing);
  // Palette pictures of a few flat colours pack best unfiltered, and the
  // fastest compression is nearly as small for them.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, 1);
  png_set_IHDR(png, info, static_cast<png_uint_32>(plane.width_px),
               static_cast<png_uint_32>(plane.height_px), 4, PNG_COLOR_TYPE_PALETTE,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, palette.data(), kColours);
  png_write_info(png, info);
  for (int y = 0; y < plane.height_px; ++y) png_write_row(png, packed.data() + row_bytes * y);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return bytes;
}

}  // namespace arcwinder
