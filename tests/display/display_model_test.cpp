#include "display/display_model.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "display/display_mode.h"

namespace arcwinder {
namespace {

bool PictureBlank(const DisplayModel& model) {
  for (int y = 0; y < model.heightPx(); ++y) {
    for (int x = 0; x < model.widthPx(); ++x) {
      if (model.pixel(x, y) != 0) return false;
    }
  }
  return true;
}

struct PixelWrite {
  std::string name;
  std::function<void(DisplayModel&)> write;
};

// Clearing the picture is skipped when nothing was set since the last clear;
// every way of setting a pixel must still be cleared away.
TEST(DisplayModel, EveryWayOfSettingAPixelIsClearedAgain) {
  static const uint8_t kGlyph[14] = {0xFF, 0x81, 0x81, 0xFF};
  const PixelWrite writes[] = {
      {"a pixel", [](DisplayModel& model) { model.setPixel(10, 10, 3); }},
      {"a pixel below the text grid", [](DisplayModel& model) { model.setPixel(5, 349, 2); }},
      {"a text pixel", [](DisplayModel& model) { model.setTextPixel(600, 20, 9); }},
      {"a character's glyph", [](DisplayModel& model) { model.drawTextCell(3, 4, kGlyph, 14); }},
  };
  for (const PixelWrite& write : writes) {
    SCOPED_TRACE(write.name);
    DisplayModel model;
    model.setMode(*FindMode(9));
    model.setTextRows(24);  // leaves rows of pixels below the text grid
    model.clearPicture();   // already blank: nothing to clear
    write.write(model);
    ASSERT_FALSE(PictureBlank(model));
    model.clearPicture();
    EXPECT_TRUE(PictureBlank(model));
  }
}

}  // namespace
}  // namespace arcwinder
