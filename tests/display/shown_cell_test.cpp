#include "display/shown_cell.h"

#include <gtest/gtest.h>

#include "support/scripted_session.h"

namespace arcwinder {
namespace {

using testing::ScriptedSession;

TEST(ShownCell, CharacterModeCellsShowTheirAttribute) {
  ScriptedSession session;
  session.console.model().setCell(2, 3, Cell{0xC9, 0x9E});
  EXPECT_EQ(ShownCellAt(session.console.model(), 2, 3),
            (ShownCell{.ch = 0xC9, .foreground = 14, .background = 1, .blink = true}));
}

TEST(ShownCell, PixelBlocksBecomeBrailleDots) {
  ScriptedSession session;
  session.console.setScreenMode(9);  // cells 8 x 14: dot rows of 3 or 4 pixel lines
  DisplayModel& model = session.console.model();
  const int left = 8, top = 14;           // the cell at row 2, column 2
  model.setPixel(left + 0, top + 0, 4);   // dot 1
  model.setPixel(left + 7, top + 13, 4);  // dot 8
  model.setPixel(left + 5, top + 5, 2);   // dot 5 (second dot row, right half)
  const ShownCell shown = ShownCellAt(model, 2, 2);
  EXPECT_TRUE(shown.braille);
  EXPECT_EQ(shown.braille_dots, 0x01 | 0x80 | 0x10);
  EXPECT_EQ(shown.foreground, 4);  // the most frequent colour
  EXPECT_EQ(shown.background, 0);
  EXPECT_FALSE(ShownCellAt(model, 1, 1).braille);  // an empty block is a blank
}

TEST(ShownCell, PrintedCharacterWinsUntilDrawnOver) {
  ScriptedSession session;
  session.console.setScreenMode(2);
  session.console.setCursor(5, 5);
  session.console.printText("Q");
  DisplayModel& model = session.console.model();
  ShownCell shown = ShownCellAt(model, 5, 5);
  EXPECT_FALSE(shown.braille);
  EXPECT_EQ(shown.ch, 'Q');
  EXPECT_EQ(shown.foreground, 15);  // white in the two-colour mode
  model.setPixel(32, 32, 1);
  EXPECT_TRUE(ShownCellAt(model, 5, 5).braille);
}

}  // namespace
}  // namespace arcwinder
