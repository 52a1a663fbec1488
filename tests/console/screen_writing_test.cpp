#include <gtest/gtest.h>

#include "console/failure.h"
#include "support/failure_number.h"
#include "support/scripted_session.h"

namespace arcwinder {
namespace {

using testing::FailureNumberOf;
using testing::ScriptedSession;

TEST(SetCursor, OutsideTheGridIsIllegalFunctionCall) {
  ScriptedSession session;
  Console& console = session.console;
  EXPECT_EQ(FailureNumberOf([&] { console.setCursor(38, 59); }), 5);
  EXPECT_EQ(FailureNumberOf([&] { console.setCursor(0, 1); }), 5);
  EXPECT_EQ(FailureNumberOf([&] { console.setCursor(1, 81); }), 5);
  EXPECT_EQ(FailureNumberOf([&] { console.setCursor(25, 80); }), 0);
  console.setTextRows(43);
  EXPECT_EQ(FailureNumberOf([&] { console.setCursor(38, 59); }), 0);
  console.setTextRows(50);
  EXPECT_EQ(FailureNumberOf([&] { console.setCursor(50, 1); }), 0);
}

TEST(SetCursor, VisibilityAloneKeepsThePosition) {
  ScriptedSession session;
  session.console.setCursor(4, 9, true);
  session.console.setCursorVisible(false);
  EXPECT_EQ(session.console.model().cursorRow(), 4);
  EXPECT_EQ(session.console.model().cursorColumn(), 9);
  EXPECT_FALSE(session.console.model().cursorVisible());
}

TEST(SetTextRows, SameCountChangesNothingOtherCountClearsAndHomes) {
  ScriptedSession session;
  Console& console = session.console;
  console.setCursor(5, 5);
  console.printText("kept");
  console.setTextRows(25);
  EXPECT_EQ(session.textAt(5, 5, 4), "kept");
  EXPECT_EQ(console.model().cursorColumn(), 9);
  console.setTextRows(43);
  EXPECT_EQ(console.model().rows(), 43);
  EXPECT_EQ(session.rowText(5), "");
  EXPECT_EQ(console.model().cursorRow(), 1);
  EXPECT_EQ(console.model().cursorColumn(), 1);
}

TEST(SetTextRows, RefusesOtherCountsAndPixelModes) {
  ScriptedSession session;
  EXPECT_EQ(FailureNumberOf([&] { session.console.setTextRows(30); }), 5);
  session.console.setScreenMode(9);
  EXPECT_EQ(FailureNumberOf([&] { session.console.setTextRows(43); }), 5);
}

TEST(SetScreenMode, ModeTableAndOtherNumbers) {
  struct Expected {
    int mode, width, height, colours, rows;
  };
  for (const Expected& expected : {Expected{2, 640, 200, 2, 25}, Expected{8, 640, 200, 16, 25},
                                   Expected{9, 640, 350, 16, 25}, Expected{12, 640, 480, 16, 30},
                                   Expected{7, 640, 200, 16, 25}, Expected{13, 640, 200, 16, 25}}) {
    ScriptedSession session;
    session.console.setScreenMode(expected.mode);
    const ModeInfo& mode = session.console.model().mode();
    EXPECT_FALSE(mode.character_mode) << expected.mode;
    EXPECT_EQ(mode.width_px, expected.width) << expected.mode;
    EXPECT_EQ(mode.height_px, expected.height) << expected.mode;
    EXPECT_EQ(mode.colours, expected.colours) << expected.mode;
    EXPECT_EQ(session.console.model().rows(), expected.rows) << expected.mode;
  }
  ScriptedSession session;
  EXPECT_EQ(FailureNumberOf([&] { session.console.setScreenMode(14); }), 5);
  EXPECT_EQ(FailureNumberOf([&] { session.console.setScreenMode(-1); }), 5);
}

TEST(Colours, ClearScreenFillsWithTheBackground) {
  ScriptedSession session;
  session.console.setColours(14, 1);
  session.console.clearScreen();
  EXPECT_EQ(session.console.model().cellAt(25, 80), (Cell{' ', 0x1E}));
  session.console.printText("A");
  EXPECT_EQ(session.console.model().cellAt(1, 1), (Cell{'A', 0x1E}));
}

TEST(Colours, OutsideTheModesRangeIsIllegalFunctionCall) {
  ScriptedSession session;
  EXPECT_EQ(FailureNumberOf([&] { session.console.setColours(32, 0); }), 5);
  EXPECT_EQ(FailureNumberOf([&] { session.console.setColours(7, 16); }), 5);
  session.console.setScreenMode(2);
  EXPECT_EQ(FailureNumberOf([&] { session.console.setColours(1, 0); }), 0);
  EXPECT_EQ(FailureNumberOf([&] { session.console.setColours(2, 0); }), 5);
}

TEST(Colours, PixelBackgroundRecoloursTheWholePicture) {
  ScriptedSession session;
  session.console.setScreenMode(9);
  session.console.model().setPixel(10, 10, 4);
  session.console.setColours(14, 1);
  EXPECT_EQ(session.console.model().shownColour(session.console.model().pixel(0, 0)), 1);
  EXPECT_EQ(session.console.model().shownColour(session.console.model().pixel(10, 10)), 4);
}

// A mode switch starts in the mode's first colours, whatever was set before:
// white on black in character mode, palette index 1 in the two-colour mode,
// 15 in the others, and index 0 showing black.
TEST(Colours, AModeSwitchStartsInTheModesFirstColours) {
  struct Case {
    int mode;
    int foreground;
  };
  for (const Case& each : {Case{0, 7}, Case{2, 1}, Case{9, 15}, Case{12, 15}}) {
    for (const int before : {0, 9}) {
      ScriptedSession session;
      session.console.setScreenMode(before);
      session.console.setColours(before == 0 ? 14 : 1, 1);
      session.console.setScreenMode(each.mode);
      const DisplayModel& model = session.console.model();
      EXPECT_EQ(model.foreground(), each.foreground) << each.mode << " after " << before;
      EXPECT_EQ(model.background(), 0) << each.mode << " after " << before;
      session.console.printText("A");
      if (model.characterMode()) {
        EXPECT_EQ(model.cellAt(1, 1), (Cell{'A', 0x07}));
      } else {
        EXPECT_EQ(model.shownColour(0), 0) << each.mode << " after " << before;
        EXPECT_EQ(model.printedAt(1, 1).fg, each.foreground) << each.mode << " after " << before;
      }
    }
  }
}

TEST(Printing, LastColumnWrapsToTheNextRow) {
  ScriptedSession session;
  session.console.printText(std::string(80, 'a') + "b");
  EXPECT_EQ(session.rowText(1), std::string(80, 'a'));
  EXPECT_EQ(session.rowText(2), "b");
}

TEST(Printing, LineOfExactlyEightyEndsWithoutABlankRow) {
  ScriptedSession session;
  session.console.printLine(std::string(80, 'a'));
  session.console.printText("b");
  EXPECT_EQ(session.rowText(2), "b");
}

TEST(Printing, EndingALineOnTheBottomRowScrolls) {
  ScriptedSession session;
  session.console.setCursor(1, 1);
  session.console.printText("top");
  session.console.setCursor(25, 1);
  session.console.printLine("bottom");
  EXPECT_EQ(session.rowText(1), "");
  EXPECT_EQ(session.rowText(24), "bottom");
  EXPECT_EQ(session.rowText(25), "");
  EXPECT_EQ(session.console.model().cursorRow(), 25);
  EXPECT_EQ(session.console.model().cursorColumn(), 1);
}

TEST(Printing, NumberThatDoesNotFitStartsTheNextRow) {
  ScriptedSession session;
  session.console.setCursor(3, 75);
  session.console.printNumber(1234567.0f);  // " 1234567 " needs 9 columns, 6 are left
  EXPECT_EQ(session.rowText(3), "");
  EXPECT_EQ(session.textAt(4, 1, 9), " 1234567 ");
  session.console.setCursor(5, 72);
  session.console.printNumber(1234567.0f, true);  // exactly fits columns 72-80
  EXPECT_EQ(session.textAt(5, 72, 9), " 1234567 ");
  EXPECT_EQ(session.console.model().cursorRow(), 6);
}

TEST(Printing, IntegerAndDoubleForms) {
  ScriptedSession session;
  session.console.printNumber(int32_t{-42});
  session.console.printNumber(1.0 / 3.0);
  EXPECT_EQ(session.rowText(1), "-42  .3333333333333333");
}

TEST(Printing, PixelModeTextIsDrawnAndRecorded) {
  ScriptedSession session;
  session.console.setScreenMode(9);
  session.console.setColours(14, 1);
  session.console.setCursor(2, 3);
  session.console.printText("A");
  const PrintedChar printed = session.console.model().printedAt(2, 3);
  EXPECT_TRUE(printed.present);
  EXPECT_EQ(printed.ch, 'A');
  EXPECT_EQ(printed.fg, 14);
  int strokes = 0;
  for (int y = 14; y < 28; ++y) {
    for (int x = 16; x < 24; ++x) strokes += session.console.model().pixel(x, y) == 14;
  }
  EXPECT_GT(strokes, 0);
  session.console.model().setPixel(17, 15, 3);  // drawing over it forgets the character
  EXPECT_FALSE(session.console.model().printedAt(2, 3).present);
}

}  // namespace
}  // namespace arcwinder
