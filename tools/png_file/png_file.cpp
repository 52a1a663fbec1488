#include "png_file/png_file.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <memory>

#include "console/failure.h"

namespace arcwinder {
namespace {

[[noreturn]] void CannotWrite(const std::string& path) {
  throw Failure(failure::kPathFileAccess, 0, path);
}

}  // namespace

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
