#include "pictures/png_snapshot.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <memory>

#include "console/failure.h"
#include "display/bitmap_font.h"

namespace arcwinder {
namespace {

constexpr int kCharacterCellHeight = 16;

// The 16 colours of the PC display adapters.
constexpr std::array<std::array<uint8_t, 3>, 16> kPalette = {{
    {0x00, 0x00, 0x00},
    {0x00, 0x00, 0xAA},
    {0x00, 0xAA, 0x00},
    {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00},
    {0xAA, 0x00, 0xAA},
    {0xAA, 0x55, 0x00},
    {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55},
    {0x55, 0x55, 0xFF},
    {0x55, 0xFF, 0x55},
    {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55},
    {0xFF, 0x55, 0xFF},
    {0xFF, 0xFF, 0x55},
    {0xFF, 0xFF, 0xFF},
}};

void Put(RgbImage& image, int x, int y, int colour) {
  const std::array<uint8_t, 3>& rgb = kPalette[colour & 0x0F];
  const size_t i = (static_cast<size_t>(y) * image.width_px + x) * 3;
  image.rgb[i] = rgb[0];
  image.rgb[i + 1] = rgb[1];
  image.rgb[i + 2] = rgb[2];
}

[[noreturn]] void CannotWrite(const std::string& path) {
  throw Failure(failure::kPathFileAccess, 0, path);
}

}  // namespace

std::array<uint8_t, 3> PaletteRgb(int colour) {
  return kPalette[colour & 0x0F];
}

RgbImage RenderDisplay(const DisplayModel& model) {
  RgbImage image;
  if (!model.characterMode()) {
    image.width_px = model.widthPx();
    image.height_px = model.heightPx();
    image.rgb.resize(static_cast<size_t>(image.width_px) * image.height_px * 3);
    for (int y = 0; y < image.height_px; ++y) {
      for (int x = 0; x < image.width_px; ++x)
        Put(image, x, y, model.shownColour(model.pixel(x, y)));
    }
    return image;
  }
  image.width_px = model.columns() * 8;
  image.height_px = model.rows() * kCharacterCellHeight;
  image.rgb.resize(static_cast<size_t>(image.width_px) * image.height_px * 3);
  for (int row = 1; row <= model.rows(); ++row) {
    for (int column = 1; column <= model.columns(); ++column) {
      const Cell cell = model.cellAt(row, column);
      const uint8_t* glyph = GlyphRows(cell.ch, kCharacterCellHeight);
      const int foreground = cell.attr & 0x0F;
      const int background = (cell.attr >> 4) & 7;
      for (int y = 0; y < kCharacterCellHeight; ++y) {
        for (int x = 0; x < 8; ++x) {
          const bool stroke = (glyph[y] & (0x80 >> x)) != 0;
          Put(image, (column - 1) * 8 + x, (row - 1) * kCharacterCellHeight + y,
              stroke ? foreground : background);
        }
      }
    }
  }
  return image;
}

void WritePng(const RgbImage& image, const std::string& path, int row_repeat) {
  if (row_repeat < 1) row_repeat = 1;
  const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!file) CannotWrite(path);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) CannotWrite(path);
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    CannotWrite(path);
  }
  // libpng reports its errors by jumping back here; nothing with a destructor
  // is created between this point and the calls that may jump.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    CannotWrite(path);
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width_px),
               static_cast<png_uint_32>(image.height_px * row_repeat), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < image.height_px; ++y) {
    const auto row =
        const_cast<png_bytep>(image.rgb.data() + static_cast<size_t>(y) * image.width_px * 3);
    for (int copy = 0; copy < row_repeat; ++copy) png_write_row(png, row);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  if (std::fflush(file.get()) != 0) CannotWrite(path);
}

void WriteSnapshot(const DisplayModel& model, const std::string& path, int row_repeat) {
  WritePng(RenderDisplay(model), path, row_repeat);
}

}  // namespace arcwinder
