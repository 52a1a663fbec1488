#include <gtest/gtest.h>

#include "display/shown_cell.h"
#include "pictures/pen_canvas.h"
#include "support/scripted_session.h"

namespace arcwinder {
namespace {

// Braille dots by their number (1-8) as bits of the pattern's offset from
// U+2800: dots 1-3 and 7 down the left, 4-6 and 8 down the right.
constexpr uint8_t kDot1 = 0x01;
constexpr uint8_t kDot4 = 0x08;
constexpr uint8_t kDot7 = 0x40;
constexpr uint8_t kDot8 = 0x80;

TEST(PixelPresentationTest, EachCellSizedBlockBecomesOneBrailleCell) {
  struct Case {
    int mode;
    int rows;
    int x;
    int y;
    int row;
    int column;
    uint8_t dots;
  };
  const Case cases[] = {
      {2, 25, 0, 0, 1, 1, kDot1},
      {2, 25, 639, 199, 25, 80, kDot8},
      {2, 25, 4, 8, 2, 1, kDot4},
      {9, 25, 0, 349, 25, 1, kDot7},
      {9, 25, 12, 14, 2, 2, kDot4},
      {12, 30, 639, 479, 30, 80, kDot8},
      {12, 30, 3, 16 * 20 + 12, 21, 1, kDot7},
  };
  for (const Case& test : cases) {
    testing::ScriptedSession session;
    PenCanvas canvas(session.console);
    session.console.setScreenMode(test.mode);
    EXPECT_EQ(session.console.model().rows(), test.rows);
    canvas.drawLine(test.x, test.y, test.x, test.y, 3 % session.console.model().mode().colours);
    const ShownCell cell = ShownCellAt(session.console.model(), test.row, test.column);
    EXPECT_TRUE(cell.braille) << test.mode;
    EXPECT_EQ(cell.braille_dots, test.dots) << test.mode << " " << test.x << "," << test.y;
  }
}

TEST(PixelPresentationTest, BlockShowsItsMostFrequentColourAndPrintedTextWins) {
  testing::ScriptedSession session;
  PenCanvas canvas(session.console);
  session.console.setScreenMode(8);
  canvas.drawLine(0, 0, 7, 0, 4);
  canvas.drawLine(0, 1, 2, 1, 14);
  ShownCell cell = ShownCellAt(session.console.model(), 1, 1);
  EXPECT_TRUE(cell.braille);
  EXPECT_EQ(cell.foreground, 4);
  EXPECT_EQ(cell.braille_dots, 0x09) << "top dot row, both halves";

  session.console.setColours(10, 0);
  session.console.setCursor(1, 2);
  session.console.printText("A");
  cell = ShownCellAt(session.console.model(), 1, 2);
  EXPECT_FALSE(cell.braille);
  EXPECT_EQ(cell.ch, 'A');
  EXPECT_EQ(cell.foreground, 10);
  canvas.drawLine(8, 7, 15, 7, 12);  // drawing into the character's cell
  EXPECT_TRUE(ShownCellAt(session.console.model(), 1, 2).braille);
}

// Text in a pixel mode is drawn into the picture in cells of the mode's
// height: row r from pixel line (r - 1) x height.
TEST(PixelPresentationTest, TextIsDrawnInCellsOfTheModesHeight) {
  for (const auto& [mode, height] : {std::pair{2, 8}, {8, 8}, {9, 14}, {12, 16}}) {
    testing::ScriptedSession session;
    session.console.setScreenMode(mode);
    session.console.setCursor(3, 5);
    session.console.printText("\xDB");  // full block
    const DisplayModel& model = session.console.model();
    const uint8_t stroke = static_cast<uint8_t>(model.foreground());
    for (int y = 2 * height; y < 3 * height; ++y) {
      for (int x = 32; x < 40; ++x)
        ASSERT_EQ(model.pixel(x, y), stroke) << mode << " " << x << "," << y;
    }
    EXPECT_EQ(model.pixel(32, 2 * height - 1), 0) << mode;
    EXPECT_EQ(model.pixel(32, 3 * height), 0) << mode;
    EXPECT_EQ(model.pixel(31, 2 * height), 0) << mode;
    EXPECT_EQ(model.pixel(40, 2 * height), 0) << mode;
  }
}

}  // namespace
}  // namespace arcwinder
