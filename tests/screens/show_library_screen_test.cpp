#include "screens/show_library_screen.h"

#include <gtest/gtest.h>

#include "screens/library_fixture.h"
#include "support/scripted_session.h"

namespace arcwinder {
namespace {

using testing::LibraryFile;
using testing::PlainRecord;
using testing::StoredScreen;

constexpr uint8_t kShadow = 0x08;

Cell Letters(int row, int column) {
  return Cell{static_cast<uint8_t>('A' + (row + column) % 26), 0x1E};
}

// What was on the display before a screen: a '.' in every cell, light cyan on
// red, so that shadows and untouched cells can be told apart.
constexpr Cell kBefore{'.', 0x4B};

class ShowLibraryScreenTest : public ::testing::Test {
 protected:
  void SetUp() override { FillDisplay(); }

  void FillDisplay() {
    DisplayModel& model = session_.console.model();
    for (int row = 1; row <= model.rows(); ++row) {
      for (int column = 1; column <= 80; ++column) model.setCell(row, column, kBefore);
    }
  }

  // One screen "S" (effect 0) in ARCUS.QSL.
  void Library(int top, int left, int bottom, int right, uint8_t wanted_rows) {
    Library({{"S", 0, wanted_rows, PlainRecord(top, left, bottom, right, Letters)}});
  }
  void Library(const std::vector<StoredScreen>& screens) {
    testing::AddFile(session_.files, "ARCUS.QSL", LibraryFile(screens));
  }

  int16_t Show(std::string_view name, int16_t& display_word) {
    int16_t result = 99;
    ShowLibraryScreen(display_, library_, name, 0, display_word, result);
    return result;
  }
  int16_t ShowWith(std::string_view name, int16_t control = -1) { return Show(name, control); }

  Cell at(int row, int column) const { return session_.console.model().cellAt(row, column); }
  int rows() const { return session_.console.model().rows(); }
  std::vector<Cell> cells() const { return session_.console.model().cells(); }

  ::arcwinder::testing::ScriptedSession session_;
  ScreenDisplay display_{session_.console};
  std::string library_ = "ARCUS";
};

TEST_F(ShowLibraryScreenTest, ShowsTheWindowAndReturnsItsDisplayWord) {
  Library({{"MENU", 0, 25, PlainRecord(3, 10, 5, 20, Letters)}});
  int16_t display_word = -2;
  EXPECT_EQ(Show("menu", display_word), 0);
  EXPECT_EQ(display_word, 25 * 256);
  EXPECT_EQ(library_, "ARCUS.QSL");
  for (int row = 3; row <= 5; ++row) {
    for (int column = 10; column <= 20; ++column) {
      EXPECT_EQ(at(row, column), Letters(row, column)) << row << "," << column;
    }
  }
  EXPECT_EQ(at(3, 9), kBefore);
  EXPECT_EQ(at(6, 10), kBefore);  // control value -2: no shadow
}

TEST_F(ShowLibraryScreenTest, LibraryNameWithADotIsUsedUnchanged) {
  testing::AddFile(session_.files, ".\\ARCUS",
                   LibraryFile({{"S", 0, 25, PlainRecord(1, 1, 1, 1, Letters)}}));
  library_ = ".\\ARCUS";
  EXPECT_EQ(ShowWith("S"), 0);
  EXPECT_EQ(library_, ".\\ARCUS");
}

TEST_F(ShowLibraryScreenTest, MissingLibraryScreenOrBadRecordChangesNothing) {
  std::vector<uint8_t> bad = LibraryFile({{"BAD", 0, 25, PlainRecord(2, 2, 3, 3, Letters)}});
  bad.resize(bad.size() - 4);  // the stream loses its last cell
  testing::AddFile(session_.files, "BROKEN.QSL", bad);
  Library(2, 2, 4, 4, 25);
  const std::vector<Cell> before = cells();
  const struct {
    const char* library;
    const char* screen;
    int16_t result;
  } cases[] = {{"NOSUCH", "S", -1}, {"ARCUS", "OTHER", 1}, {"BROKEN", "BAD", -1}};
  for (const auto& c : cases) {
    library_ = c.library;
    int16_t display_word = -1;
    EXPECT_EQ(Show(c.screen, display_word), c.result) << c.library << " " << c.screen;
    EXPECT_EQ(display_word, -1) << c.library << " " << c.screen;
    EXPECT_EQ(cells(), before) << c.library << " " << c.screen;
    EXPECT_EQ(library_, std::string(c.library) + ".QSL");
  }
}

TEST_F(ShowLibraryScreenTest, EgaShowsAFiftyRowScreenInFortyThreeRowsOrRefusesIt) {
  ScreenDisplay ega(session_.console, EgaColourBios());
  Library({{"FITS", 0, 50, PlainRecord(40, 1, 43, 80, Letters)},
           {"DEEP", 0, 50, PlainRecord(40, 1, 44, 80, Letters)}});
  int16_t result = 0;
  int16_t display_word = -1;
  ShowLibraryScreen(ega, library_, "FITS", 0, display_word, result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(rows(), 43);
  EXPECT_EQ(at(43, 80), Letters(43, 80));

  FillDisplay();
  const std::vector<Cell> before = cells();
  display_word = -1;
  ShowLibraryScreen(ega, library_, "DEEP", 0, display_word, result);
  EXPECT_EQ(result, 2);
  EXPECT_EQ(display_word, 50 * 256);  // already the new screen's word
  EXPECT_EQ(cells(), before);
}

TEST_F(ShowLibraryScreenTest, PlainAdaptersAllowTwentyFiveRowsWhateverIsWanted) {
  for (const VideoBios& bios : {CgaColourBios(), MonochromeTextBios()}) {
    ScreenDisplay plain(session_.console, bios);
    Library({{"TALL", 0, 50, PlainRecord(20, 1, 26, 10, Letters)},
             {"SHORT", 0, 50, PlainRecord(20, 1, 25, 10, Letters)}});
    int16_t result = 0;
    int16_t display_word = -1;
    ShowLibraryScreen(plain, library_, "TALL", 0, display_word, result);
    EXPECT_EQ(result, 2);
    display_word = -1;
    ShowLibraryScreen(plain, library_, "SHORT", 0, display_word, result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(rows(), 25);
  }
}

TEST_F(ShowLibraryScreenTest, WantedRowsOfZero) {
  Library(1, 1, 1, 10, 0);
  EXPECT_EQ(ShowWith("S"), 2);  // VGA allows min(0, 50) rows
  ScreenDisplay ega(session_.console, EgaColourBios());
  int16_t result = 0;
  int16_t display_word = -1;
  ShowLibraryScreen(ega, library_, "S", 0, display_word, result);
  EXPECT_EQ(result, 2);
  ScreenDisplay cga(session_.console, CgaColourBios());
  display_word = -1;
  ShowLibraryScreen(cga, library_, "S", 0, display_word, result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(rows(), 25);
}

TEST_F(ShowLibraryScreenTest, WantedRowsFromAHighByteOfOneHundredTwentyEightUpAreRefused) {
  Library(1, 1, 1, 10, 200);
  EXPECT_EQ(ShowWith("S"), 2);
}

TEST_F(ShowLibraryScreenTest, ForcedRowSettingClearsOnlyWhenTheRowCountChanges) {
  Library(1, 1, 1, 10, 25);
  EXPECT_EQ(ShowWith("S", -1), 0);
  EXPECT_EQ(at(10, 40), kBefore);  // already 25 rows: nothing cleared

  session_.console.setTextRows(43);
  FillDisplay();
  EXPECT_EQ(ShowWith("S", -3), 0);
  EXPECT_EQ(rows(), 25);
  EXPECT_EQ(at(10, 40), (Cell{' ', 0x07}));

  session_.console.setTextRows(43);
  FillDisplay();
  EXPECT_EQ(ShowWith("S", 25 * 256), 0);  // the previous screen's word: no forced setting
  EXPECT_EQ(rows(), 43);
  EXPECT_EQ(at(10, 40), kBefore);
}

// What each control value asks for, on a display of 43 rows and a 25-row
// screen: -1 and -3 force the row setting (back to 25 rows, cleared), -1 and
// 0 or more draw the shadow, -2 and anything below -3 neither.
TEST_F(ShowLibraryScreenTest, ControlValueForcesRowsAndDrawsShadowAsItsTableSays) {
  Library(3, 10, 8, 40, 25);
  const struct {
    int16_t control;
    bool forced;
    bool shadow;
  } cases[] = {
      {-1, true, true},       {-2, false, false}, {-3, true, false},           {-4, false, false},
      {-32768, false, false}, {0, false, true},   {25 * 256 + 4, false, true},
  };
  for (const auto& c : cases) {
    session_.console.setTextRows(43);
    FillDisplay();
    int16_t display_word = c.control;
    ASSERT_EQ(Show("S", display_word), 0) << c.control;
    EXPECT_EQ(display_word, 25 * 256) << c.control;
    EXPECT_EQ(rows(), c.forced ? 25 : 43) << c.control;
    EXPECT_EQ(at(20, 70), (c.forced ? Cell{' ', 0x07} : kBefore)) << c.control;
    EXPECT_EQ(at(4, 41).attr == kShadow, c.shadow) << c.control;  // beside
    EXPECT_EQ(at(9, 12).attr == kShadow, c.shadow) << c.control;  // below
    EXPECT_NE(at(3, 41).attr, kShadow) << c.control;              // the shadow starts a row down
  }
}

TEST_F(ShowLibraryScreenTest, DeeperScreenSwitchesRowsWhateverTheControlValue) {
  Library(1, 1, 30, 80, 43);
  EXPECT_EQ(ShowWith("S", -2), 0);
  EXPECT_EQ(rows(), 43);
  EXPECT_EQ(at(31, 1), (Cell{' ', 0x07}));
}

// The shadow: attribute 8 right of the window (two columns, rows top+1 to
// bottom+1) unless it reaches column 79, and below it (columns left+2 to
// right) unless it ends on the last row.
TEST_F(ShowLibraryScreenTest, ShadowBesideAndBelowTheWindow) {
  const struct {
    int top, left, bottom, right;
    bool right_shadow;
    bool bottom_shadow;
  } cases[] = {
      {3, 10, 8, 40, true, true},  {3, 10, 8, 78, true, true},    {3, 10, 8, 79, false, true},
      {3, 10, 8, 80, false, true}, {20, 10, 25, 40, true, false}, {1, 1, 25, 80, false, false},
      {5, 70, 24, 78, true, true},
  };
  for (const auto& c : cases) {
    FillDisplay();
    Library(c.top, c.left, c.bottom, c.right, 25);
    ASSERT_EQ(ShowWith("S", -1), 0);
    const std::string where = std::to_string(c.top) + "," + std::to_string(c.left) + "-" +
                              std::to_string(c.bottom) + "," + std::to_string(c.right);
    for (int row = 1; row <= 25; ++row) {
      for (int column = 1; column <= 80; ++column) {
        const bool inside =
            row >= c.top && row <= c.bottom && column >= c.left && column <= c.right;
        const bool beside = c.right_shadow && row >= c.top + 1 && row <= c.bottom + 1 &&
                            (column == c.right + 1 || column == c.right + 2);
        const bool below =
            c.bottom_shadow && row == c.bottom + 1 && column >= c.left + 2 && column <= c.right;
        const Cell expected = inside            ? Letters(row, column)
                              : beside || below ? Cell{'.', kShadow}
                                                : kBefore;
        ASSERT_EQ(at(row, column), expected) << where << " at " << row << "," << column;
      }
    }
  }
}

TEST_F(ShowLibraryScreenTest, ShadowStopsAtTheRowsReadBeforeTheSwitch) {
  // The display has 25 rows when a 43-row screen comes: the shadow is drawn
  // only as far as the 25 rows the display had.
  Library(10, 5, 40, 60, 43);
  EXPECT_EQ(ShowWith("S", 0), 0);
  EXPECT_EQ(rows(), 43);
  EXPECT_EQ(at(25, 61).attr, kShadow);
  EXPECT_EQ(at(26, 61), (Cell{' ', 0x07}));
  EXPECT_EQ(at(41, 30), (Cell{' ', 0x07}));
}

}  // namespace
}  // namespace arcwinder
