#include "screens/screen_effects.h"

#include <gtest/gtest.h>

#include <set>

#include "screens/library_fixture.h"
#include "screens/screen_rectangles.h"
#include "support/scripted_session.h"

namespace arcwinder {
namespace {

// One clock tick of the PC (18.2065 per second) and the effects' delay unit,
// a 44th of it.
constexpr double kTick = 1.0 / 18.2065;
constexpr double kUnit = kTick / 44.0;

// The old display: every cell different from every new cell.
Cell Old(int row, int column) {
  return Cell{static_cast<uint8_t>('a' + (row * 3 + column) % 26),
              static_cast<uint8_t>(0x40 + row % 8)};
}
// The new screen's window cells.
Cell New(int row, int column) {
  return Cell{static_cast<uint8_t>('A' + (row + column * 7) % 26),
              static_cast<uint8_t>(0x1E + column % 2)};
}

ScreenRecord Record(int top, int left, int bottom, int right) {
  std::optional<ScreenRecord> record =
      ParseScreenRecord(testing::PlainRecord(top, left, bottom, right, New));
  EXPECT_TRUE(record);
  return *record;
}

class ScreenEffectTest : public ::testing::Test {
 protected:
  void SetUp() override { FillOld(); }

  void FillOld() {
    DisplayModel& model = session_.console.model();
    for (int row = 1; row <= model.rows(); ++row) {
      for (int column = 1; column <= 80; ++column) model.setCell(row, column, Old(row, column));
    }
    session_.console.present();
  }

  void Play(const ScreenRecord& record, int effect_code, int attribute_mode = 0) {
    PlayScreenEffect(display_, record, attribute_mode, effect_code);
  }

  Cell at(int row, int column) const { return session_.console.model().cellAt(row, column); }
  double now() const { return session_.backend.now(); }

  ::arcwinder::testing::ScriptedSession session_;
  ScreenDisplay display_{session_.console};
};

// Every effect ends with the old screen outside the window and the new one in
// it; codes 1, 12 and up (255 among them) clear the screen first.
TEST_F(ScreenEffectTest, EveryCodeEndsWithTheDecodedScreen) {
  const ScreenWindow w{4, 6, 20, 71};
  const ScreenRecord record = Record(w.top, w.left, w.bottom, w.right);
  for (const int code : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 200, 255}) {
    FillOld();
    Play(record, code);
    const bool cleared = code == 1 || code >= 12;
    for (int row = 1; row <= 25; ++row) {
      for (int column = 1; column <= 80; ++column) {
        const bool inside =
            row >= w.top && row <= w.bottom && column >= w.left && column <= w.right;
        const Cell expected = inside    ? New(row, column)
                              : cleared ? Cell{' ', 0x07}
                                        : Old(row, column);
        ASSERT_EQ(at(row, column), expected) << "code " << code << " at " << row << "," << column;
      }
    }
  }
}

TEST_F(ScreenEffectTest, FullWidthWindowEndsDecodedForEveryCode) {
  const ScreenRecord record = Record(1, 1, 25, 80);
  for (int code = 0; code <= 12; ++code) {
    FillOld();
    Play(record, code);
    for (int row = 1; row <= 25; ++row) {
      for (int column = 1; column <= 80; ++column) {
        ASSERT_EQ(at(row, column), New(row, column))
            << "code " << code << " at " << row << "," << column;
      }
    }
  }
}

TEST_F(ScreenEffectTest, AttributeModeRecoloursEveryEffect) {
  const ScreenRecord record = Record(2, 2, 5, 9);
  for (const int code : {0, 3, 10}) {
    FillOld();
    Play(record, code, 2);
    EXPECT_EQ(at(2, 2), (Cell{New(2, 2).ch, 0x78})) << code;  // 0x1E/0x1F: black on grey
    EXPECT_EQ(at(1, 1), Old(1, 1)) << code;
  }
}

TEST_F(ScreenEffectTest, ClearingCodesHomeTheCursor) {
  session_.console.setCursor(10, 10);
  Play(Record(2, 2, 3, 3), 255);
  EXPECT_EQ(session_.console.model().cursorRow(), 1);
  EXPECT_EQ(session_.console.model().cursorColumn(), 1);
  session_.console.setCursor(10, 10);
  Play(Record(2, 2, 3, 3), 3);
  EXPECT_EQ(session_.console.model().cursorRow(), 10);
}

// The pacing: delay units for 2 (40 + 39 + ... + 2 = 819), 4 and 9 (79 x 9),
// whole ticks for 5 and 8 (one per row but the last) and 10 (ten).
TEST_F(ScreenEffectTest, TotalTimeOfThePacedEffects) {
  const struct {
    int code;
    int bottom;
    double seconds;
  } cases[] = {
      {2, 25, 819 * kUnit}, {2, 7, 819 * kUnit}, {5, 25, 24 * kTick},  {5, 12, 11 * kTick},
      {8, 25, 24 * kTick},  {8, 2, 1 * kTick},   {10, 25, 10 * kTick}, {10, 3, 10 * kTick},
      {9, 25, 711 * kUnit}, {3, 25, 0},          {6, 25, 0},           {7, 25, 0},
      {11, 25, 0},          {0, 25, 0},          {1, 25, 0},
  };
  for (const auto& c : cases) {
    const double start = now();
    Play(Record(1, 1, c.bottom, 80), c.code);
    EXPECT_NEAR(now() - start, c.seconds, 1e-9) << "code " << c.code << " bottom " << c.bottom;
  }
}

// Drawing takes time on a real terminal: with every presentation costing a
// millisecond, the paced effects still take their nominal time within 3 %,
// because the delays run to deadlines instead of adding up after drawing.
TEST_F(ScreenEffectTest, DrawingTimeIsAbsorbedByThePacing) {
  session_.backend.setPresentCost(0.001);
  const struct {
    int code;
    double seconds;
  } cases[] = {
      {2, 819 * kUnit}, {4, 20 * 11 * kUnit}, {5, 24 * kTick},
      {8, 24 * kTick},  {9, 711 * kUnit},     {10, 10 * kTick},
  };
  for (const auto& c : cases) {
    // A pause between effects, as between two screens of the program.
    session_.console.pause(1);
    const double start = now();
    Play(Record(1, 1, 25, 80), c.code);
    EXPECT_NEAR(now() - start, c.seconds, 0.03 * c.seconds) << "code " << c.code;
  }
}

// Code 4 on the whole screen: centre (13, 40), a step delay of
// min(150 / 13, 480 / 40) = 11 units, 20 growing steps, then the final copy.
TEST_F(ScreenEffectTest, GrowingWindowStepsOnTheWholeScreen) {
  std::vector<double> change_times;
  session_.backend.onPresent([&](const DisplayModel& model) {
    if (model.anyDirty()) change_times.push_back(session_.backend.now());
  });
  const double start = now();
  Play(Record(1, 1, 25, 80), 4);
  ASSERT_EQ(change_times.size(), 21u);
  for (size_t i = 0; i < change_times.size(); ++i) {
    EXPECT_NEAR(change_times[i] - start, 11 * kUnit * i, 1e-9) << "step " << i;
  }
}

TEST_F(ScreenEffectTest, GrowingWindowNeverTouchesCellsOutsideIt) {
  const ScreenWindow w{6, 12, 17, 50};
  bool outside_touched = false;
  session_.backend.onPresent([&](const DisplayModel& model) {
    for (int row = 1; row <= 25; ++row) {
      for (int column = 1; column <= 80; ++column) {
        const bool inside =
            row >= w.top && row <= w.bottom && column >= w.left && column <= w.right;
        if (!inside && model.cellAt(row, column) != Old(row, column)) outside_touched = true;
      }
    }
  });
  Play(Record(w.top, w.left, w.bottom, w.right), 4);
  EXPECT_FALSE(outside_touched);
  EXPECT_EQ(at(w.bottom, w.right), New(w.bottom, w.right));
}

// The dissolve puts each cell once: every cell changes in exactly one step,
// straight to its new content.
TEST_F(ScreenEffectTest, DissolveChangesEveryCellOnce) {
  std::vector<int> changes(25 * 80, 0);
  bool wrong_value = false;
  session_.backend.onPresent([&](const DisplayModel& model) {
    for (int row = 1; row <= 25; ++row) {
      for (int column = 1; column <= 80; ++column) {
        if (!model.dirty(row, column)) continue;
        ++changes[(row - 1) * 80 + column - 1];
        if (model.cellAt(row, column) != New(row, column)) wrong_value = true;
      }
    }
  });
  Play(Record(1, 1, 25, 80), 3);
  EXPECT_FALSE(wrong_value);
  for (int i = 0; i < 25 * 80; ++i) ASSERT_EQ(changes[i], 1) << "cell " << i;
}

TEST_F(ScreenEffectTest, SlidesOfAOneRowWindowDoOnlyTheFinalCopy) {
  int steps = 0;
  session_.backend.onPresent([&](const DisplayModel& model) { steps += model.anyDirty(); });
  for (const int code : {5, 8}) {
    FillOld();
    steps = 0;
    const double start = now();
    Play(Record(1, 1, 1, 80), code);
    EXPECT_EQ(steps, 1) << code;
    EXPECT_EQ(now(), start) << code;
    EXPECT_EQ(at(1, 40), New(1, 40)) << code;
    EXPECT_EQ(at(2, 40), Old(2, 40)) << code;
  }
}

// Code 9's first step: column 79 gets the old column 80, then the band
// columns 78-79 scroll left by two, so 78 holds the old column 80, and the
// new screen's columns 79 and 80 are put.
TEST_F(ScreenEffectTest, WipeFirstStepSqueezesTheLastColumns) {
  std::vector<std::vector<Cell>> steps;
  session_.backend.onPresent([&](const DisplayModel& model) {
    if (model.anyDirty()) steps.push_back(model.cells());
  });
  Play(Record(1, 1, 25, 80), 9);
  ASSERT_GE(steps.size(), 2u);
  const auto cell = [&](int step, int row, int column) {
    return steps[step][(row - 1) * 80 + column - 1];
  };
  EXPECT_EQ(cell(0, 5, 79), Old(5, 80));
  EXPECT_EQ(cell(1, 5, 78), Old(5, 80));
  EXPECT_EQ(cell(1, 5, 79), New(5, 79));
  EXPECT_EQ(cell(1, 5, 80), New(5, 80));
  EXPECT_EQ(cell(1, 5, 77), Old(5, 77));
}

// Code 2's first step (k = 40): the old columns 2-40 at 1-39, 41-79 at 42-80,
// and the new columns 40-41 in the gap.
TEST_F(ScreenEffectTest, DoorsFirstStepOpensTheMiddle) {
  std::vector<std::vector<Cell>> steps;
  session_.backend.onPresent([&](const DisplayModel& model) {
    if (model.anyDirty()) steps.push_back(model.cells());
  });
  Play(Record(1, 1, 25, 80), 2);
  ASSERT_GE(steps.size(), 1u);
  const auto cell = [&](int row, int column) { return steps[0][(row - 1) * 80 + column - 1]; };
  EXPECT_EQ(cell(3, 1), Old(3, 2));
  EXPECT_EQ(cell(3, 39), Old(3, 40));
  EXPECT_EQ(cell(3, 40), New(3, 40));
  EXPECT_EQ(cell(3, 41), New(3, 41));
  EXPECT_EQ(cell(3, 42), Old(3, 41));
  EXPECT_EQ(cell(3, 80), Old(3, 79));
}

// The first step of each sliding effect on the whole 25-row screen (5, 6 and
// 8 end with a full copy, so only their steps show where cells go):
//   5: rows 1-25 scroll down one, the new row 25 comes in at row 1;
//   6: columns 1-80 scroll right one, the new column 80 comes in at column 1;
//   7: columns 1-79 scroll left one, the new columns 1-4 come in at 77-80;
//   8: rows 1-25 scroll up one, the new row 1 comes in at row 25;
//  10: the new columns 1, 11, ... 71 (each blind one column wide);
//  11: the new columns 79-80 come in at columns 1-2.
TEST_F(ScreenEffectTest, FirstStepOfEachSlidingEffect) {
  const struct {
    int code;
    Cell (*expected)(int row, int column);
  } cases[] = {
      {5, [](int r, int c) { return r == 1 ? New(25, c) : Old(r - 1, c); }},
      {6, [](int r, int c) { return c == 1 ? New(r, 80) : Old(r, c - 1); }},
      {7, [](int r, int c) { return c >= 77 ? New(r, c - 76) : Old(r, c + 1); }},
      {8, [](int r, int c) { return r == 25 ? New(1, c) : Old(r + 1, c); }},
      {10, [](int r, int c) { return c % 10 == 1 ? New(r, c) : Old(r, c); }},
      {11, [](int r, int c) { return c <= 2 ? New(r, c + 78) : Old(r, c); }},
  };
  const ScreenRecord record = Record(1, 1, 25, 80);
  std::vector<Cell> first_step;
  session_.backend.onPresent([&](const DisplayModel& model) {
    if (first_step.empty() && model.anyDirty()) first_step = model.cells();
  });
  for (const auto& c : cases) {
    FillOld();
    first_step.clear();
    Play(record, c.code);
    ASSERT_EQ(first_step.size(), 25u * 80) << "code " << c.code;
    for (int row = 1; row <= 25; ++row) {
      for (int column = 1; column <= 80; ++column) {
        ASSERT_EQ(first_step[(row - 1) * 80 + column - 1], c.expected(row, column))
            << "code " << c.code << " at " << row << "," << column;
      }
    }
  }
}

TEST_F(ScreenEffectTest, RecordBelowTheDisplaysRowsIsNotDrawn) {
  const std::vector<Cell> before = session_.console.model().cells();
  for (const int code : {0, 1, 2, 9}) {
    Play(Record(20, 1, 26, 80), code);
    EXPECT_EQ(session_.console.model().cells(), before) << code;
  }
}

// The scroll operation on a 3 x 4 block at rows 2-4, columns 3-6: what moves
// and which row or column gets blank characters with its attributes kept.
TEST(ScrollRectangleTest, CopiesAndBlanksAsTheDirectionSays) {
  const auto fill = [](DisplayModel& model) {
    for (int row = 1; row <= 25; ++row) {
      for (int column = 1; column <= 80; ++column) model.setCell(row, column, Old(row, column));
    }
  };
  const auto blank = [](int row, int column) { return Cell{' ', Old(row, column).attr}; };
  struct Expect {
    int row, column;
    Cell cell;
  };
  const struct {
    const char* what;
    ScrollDirection direction;
    CellRect rect;
    int k;
    std::vector<Expect> expect;
  } cases[] = {
      {"down",
       ScrollDirection::kDown,
       {2, 3, 4, 6},
       1,
       {{2, 3, blank(2, 3)}, {3, 3, Old(2, 3)}, {4, 6, Old(3, 6)}, {5, 3, Old(5, 3)}}},
      {"up",
       ScrollDirection::kUp,
       {2, 3, 4, 6},
       1,
       {{2, 3, Old(3, 3)}, {3, 6, Old(4, 6)}, {4, 4, blank(4, 4)}, {1, 3, Old(1, 3)}}},
      {"left",
       ScrollDirection::kLeft,
       {2, 3, 4, 6},
       1,
       {{2, 3, Old(2, 4)}, {2, 5, Old(2, 6)}, {3, 6, blank(3, 6)}, {3, 7, Old(3, 7)}}},
      {"right",
       ScrollDirection::kRight,
       {2, 3, 4, 6},
       1,
       {{2, 3, blank(2, 3)}, {2, 4, Old(2, 3)}, {4, 6, Old(4, 5)}, {4, 2, Old(4, 2)}}},
      {"left by two",
       ScrollDirection::kLeft,
       {2, 3, 4, 6},
       2,
       {{2, 3, Old(2, 5)}, {2, 4, Old(2, 6)}, {2, 5, blank(2, 5)}, {2, 6, blank(2, 6)}}},
      // A band as wide as k: one column copied, the two beside it blanked.
      {"band at the edge",
       ScrollDirection::kLeft,
       {1, 78, 25, 79},
       2,
       {{7, 78, Old(7, 80)}, {7, 79, blank(7, 79)}, {7, 80, blank(7, 80)}, {7, 77, Old(7, 77)}}},
  };
  for (const auto& c : cases) {
    DisplayModel model;
    fill(model);
    ScrollRectangle(model, c.rect, c.direction, c.k);
    for (const Expect& e : c.expect) {
      EXPECT_EQ(model.cellAt(e.row, e.column), e.cell)
          << c.what << " at " << e.row << "," << e.column;
    }
  }
}

}  // namespace
}  // namespace arcwinder
