#include "screens/library_reader.h"

#include <gtest/gtest.h>

#include "screens/library_fixture.h"

namespace arcwinder {
namespace {

using testing::CellWords;
using testing::EntryAt;
using testing::LibraryFile;
using testing::PutWord;
using testing::RecordBytes;
using testing::StoredScreen;

// A 1 x 2 window at (3, 5) holding "OK" in yellow on blue.
std::vector<uint8_t> SmallRecord() {
  return RecordBytes(3, 5, 3, 6, CellWords({{'O', 0x1E}, {'K', 0x1E}}));
}

ScreenRead Find(const std::vector<uint8_t>& file, std::string_view name) {
  return FindLibraryScreen(LibraryArea(file), name);
}

TEST(NameKeyTest, TrimsUpperCasesCutsAndPadsWithNul) {
  const struct {
    const char* name;
    std::array<char, 8> key;
  } cases[] = {
      {"Blank", {'B', 'L', 'A', 'N', 'K', 0, 0, 0}},
      {"  kmenu2  ", {'K', 'M', 'E', 'N', 'U', '2', 0, 0}},
      {"ADDRESSES", {'A', 'D', 'D', 'R', 'E', 'S', 'S', 'E'}},
      {"a b", {'A', ' ', 'B', 0, 0, 0, 0, 0}},
      {"   ", {0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    NameKey expected{};
    for (size_t i = 0; i < 8; ++i) expected[i] = static_cast<uint8_t>(c.key[i]);
    EXPECT_EQ(MakeNameKey(c.name), expected) << c.name;
  }
}

TEST(DefaultExtensionTest, AppendedOnlyWithoutAnyDot) {
  EXPECT_EQ(WithDefaultExtension("ARCUS", ".QSL"), "ARCUS.QSL");
  EXPECT_EQ(WithDefaultExtension("ARCUS.LIB", ".QSL"), "ARCUS.LIB");
  EXPECT_EQ(WithDefaultExtension(".\\ARCUS", ".QSL"), ".\\ARCUS");
  EXPECT_EQ(WithDefaultExtension("old.dir/ARCUS", ".SCR"), "old.dir/ARCUS");
  EXPECT_EQ(WithDefaultExtension("MENU", ".SCR"), "MENU.SCR");
}

TEST(FindLibraryScreenTest, FindsNulPaddedNameButNotBlankPaddedOrLowerCase) {
  const std::vector<uint8_t> nul_padded =
      LibraryFile({{std::string("BLANK\0\0\0", 8), 7, 43, SmallRecord()}});
  const ScreenRead found = Find(nul_padded, "Blank");
  ASSERT_EQ(found.result, 0);
  EXPECT_EQ(found.display_word, 43 * 256 + 7);
  EXPECT_EQ(found.record.window, (ScreenWindow{3, 5, 3, 6}));

  EXPECT_EQ(Find(LibraryFile({{"BLANK   ", 7, 43, SmallRecord()}}), "Blank").result, 1);
  EXPECT_EQ(Find(LibraryFile({{"Blank", 7, 43, SmallRecord()}}), "Blank").result, 1);
}

TEST(FindLibraryScreenTest, LongNameMatchesItsFirstEightCharacters) {
  const std::vector<uint8_t> file = LibraryFile({{"COMPANYH", 1, 25, SmallRecord()}});
  EXPECT_EQ(Find(file, "companyheader").result, 0);
  EXPECT_EQ(Find(file, "COMPANY").result, 1);
}

TEST(FindLibraryScreenTest, FirstOfTwoEqualNamesWins) {
  const std::vector<uint8_t> file = LibraryFile({{"OTHER", 0, 25, SmallRecord()},
                                                 {"TWICE", 3, 25, SmallRecord()},
                                                 {"TWICE", 5, 50, SmallRecord()}});
  const ScreenRead found = Find(file, "TWICE");
  ASSERT_EQ(found.result, 0);
  EXPECT_EQ(found.display_word, 25 * 256 + 3);
}

TEST(FindLibraryScreenTest, CountOfZeroOrBelowFindsNothing) {
  for (const uint16_t count : {uint16_t{0}, uint16_t{0xFFFF}, uint16_t{0x8000}}) {
    std::vector<uint8_t> file = LibraryFile({{"ONE", 0, 25, SmallRecord()}});
    PutWord(file, 7, count);
    EXPECT_EQ(Find(file, "ONE").result, 1) << count;
  }
}

TEST(FindLibraryScreenTest, WrongMarkerOrTooShortIsNotALibrary) {
  std::vector<uint8_t> file = LibraryFile({{"ONE", 0, 25, SmallRecord()}});
  PutWord(file, 9, 27);
  EXPECT_EQ(Find(file, "ONE").result, -1);
  PutWord(file, 9, 26 + 256);
  EXPECT_EQ(Find(file, "ONE").result, -1);
  for (const size_t size : {0, 1, 8, 10}) {
    const std::vector<uint8_t> cut(file.begin(), file.begin() + size);
    EXPECT_EQ(Find(cut, "ONE").result, -1) << size;
  }
}

// Forged libraries: every one is a failed read, never an access outside the
// file or a window outside the grid.
TEST(FindLibraryScreenTest, ForgedEntriesAndRecordsAreFailedReads) {
  const std::vector<uint8_t> good = LibraryFile({{"ONE", 0, 25, SmallRecord()}});
  ASSERT_EQ(Find(good, "ONE").result, 0);
  const size_t entry = EntryAt(1);
  const size_t record = 7 + 2 * (good[entry] | (good[entry + 1] << 8));
  const struct {
    const char* what;
    size_t at;
    uint16_t word;  // stored at `at` as a word
  } forgeries[] = {
      {"record offset past the end", entry, 0x7FFF},
      {"negative record offset", entry, 0xFFF0},
      {"record starting at the trailing byte", entry, static_cast<uint16_t>((good.size() - 8) / 2)},
      {"length past the end", entry + 2, 0xFFFF},
      {"length shorter than a window", entry + 2, 3},
      {"length one cell short", entry + 2, 4 + 2},
      {"count beyond the directory", 7, 2000},
      {"top row 0", record, static_cast<uint16_t>(0 | (5 << 8))},
      {"top below bottom", record, static_cast<uint16_t>(4 | (5 << 8))},
      {"left column 0", record, static_cast<uint16_t>(3 | (0 << 8))},
      {"right column 81", record + 2, static_cast<uint16_t>(3 | (81 << 8))},
      {"left right of right", record, static_cast<uint16_t>(3 | (7 << 8))},
  };
  for (const auto& forgery : forgeries) {
    std::vector<uint8_t> file = good;
    PutWord(file, forgery.at, forgery.word);
    // A count beyond the directory only fails when the name is not found
    // before the directory runs out of the file.
    const std::string_view name = forgery.at == 7 ? "NONE" : "ONE";
    EXPECT_EQ(Find(file, name).result, -1) << forgery.what;
  }
}

TEST(FindLibraryScreenTest, StreamEndingInARunMarkerIsAFailedRead) {
  // A 1 x 3 window: two cells, then a run marker whose cell is missing.
  const std::vector<uint8_t> record =
      RecordBytes(1, 1, 1, 3, CellWords({{'a', 7}, {'b', 7}, {7, 4}}));
  EXPECT_EQ(Find(LibraryFile({{"CUT", 0, 25, record}}), "CUT").result, -1);
}

TEST(ScreenRecordTest, RunFromTheLastColumnFillsTheNextRow) {
  // An 80-wide window of two rows: 79 cells 'a', then a run of 80 cells 'b'
  // starting in the last column, then one cell 'c'.
  std::vector<Cell> cells(79, Cell{'a', 0x17});
  cells.push_back(Cell{7, 79});
  cells.push_back(Cell{'b', 0x1E});
  cells.push_back(Cell{'c', 0x4F});
  const std::optional<ScreenRecord> record =
      ParseScreenRecord(RecordBytes(1, 1, 2, 80, CellWords(cells)));
  ASSERT_TRUE(record);
  std::vector<Cell> decoded;
  struct Target {
    std::vector<Cell>& out;
    void setCell(int row, int column, Cell cell) {
      EXPECT_EQ(static_cast<int>(out.size()), (row - 1) * 80 + (column - 1));
      out.push_back(cell);
    }
  } target{decoded};
  DecodeRecord(*record, 0, target);
  ASSERT_EQ(decoded.size(), 160u);
  EXPECT_EQ(decoded[78], (Cell{'a', 0x17}));
  for (int i = 79; i < 159; ++i) EXPECT_EQ(decoded[i], (Cell{'b', 0x1E})) << i;
  EXPECT_EQ(decoded[159], (Cell{'c', 0x4F}));
}

TEST(ScreenRecordTest, CharacterSevenComesOutOfARun) {
  // A run of one holding the bullet, then a run of three whose cell is itself
  // a 7: the word after a marker is always a cell.
  const std::optional<ScreenRecord> record =
      ParseScreenRecord(RecordBytes(1, 1, 1, 4, CellWords({{7, 0}, {7, 0x0E}, {7, 2}, {7, 0x30}})));
  ASSERT_TRUE(record);
  CellStream cells(record->stream);
  EXPECT_EQ(cells.next(), (Cell{7, 0x0E}));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(cells.next(), (Cell{7, 0x30})) << i;
  EXPECT_FALSE(cells.next());
}

TEST(AttributeModeTest, RecolouringKeepsBlinkAndIntensity) {
  const struct {
    uint8_t stored;
    int mode;
    uint8_t shown;
  } cases[] = {
      {0x1E, 0, 0x1E}, {0x1E, 1, 0x0F}, {0x1E, 2, 0x78},  {0x1E, 3, 0x0F}, {0x1E, 4, 0x78},
      {0x10, 3, 0x70}, {0x18, 3, 0x78}, {0x17, 4, 0x07},  {0x9F, 1, 0x8F}, {0x9F, 4, 0x8F},
      {0xC1, 2, 0xF0}, {0x1E, 5, 0x1E}, {0x1E, -1, 0x1E},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ApplyAttributeMode(c.stored, c.mode), c.shown)
        << "attr " << int(c.stored) << " mode " << c.mode;
  }
}

// Screen files: marker byte, size limit and the record after the display word.
// A library is read through the file port, and only as far as its directory
// and records can reach: a file far larger still finds its screens.
TEST(ReadLibraryScreenTest, ReadsThroughTheFilePortUpToTheReachablePart) {
  MemoryFilePort files;
  std::vector<uint8_t> library = LibraryFile({{"S", 0, 25, SmallRecord()}});
  testing::AddFile(files, "A.QSL", library);
  const ScreenRead read = ReadLibraryScreen(files, "A.QSL", "S");
  ASSERT_EQ(read.result, 0);
  EXPECT_EQ(read.record.window, (ScreenWindow{3, 5, 3, 6}));
  EXPECT_EQ(ReadLibraryScreen(files, "A.QSL", "OTHER").result, 1);
  // Missing or unusable files are failed reads, not failures.
  files.refuse("DIR.QSL", 75);
  EXPECT_EQ(ReadLibraryScreen(files, "NONE.QSL", "S").result, -1);
  EXPECT_EQ(ReadLibraryScreen(files, "DIR.QSL", "S").result, -1);
  library.resize(4 << 20, 0xAA);
  testing::AddFile(files, "BIG.QSL", library);
  EXPECT_EQ(ReadLibraryScreen(files, "BIG.QSL", "S").result, 0);
}

class ScreenFileTest : public ::testing::Test {
 protected:
  static std::vector<uint8_t> ScreenFile(uint8_t marker, uint8_t second, size_t data_bytes) {
    std::vector<uint8_t> data = {marker, second, 3, 25};
    const std::vector<uint8_t> record = SmallRecord();
    data.insert(data.end(), record.begin(), record.end());
    data.resize(std::max(data.size(), data_bytes), 0);
    std::vector<uint8_t> file(7 + data.size() + 1, 0x1A);
    std::copy(data.begin(), data.end(), file.begin() + 7);
    return file;
  }

  MemoryFilePort files_;
};

TEST_F(ScreenFileTest, ResultsByMarkerSizeAndPresence) {
  EXPECT_EQ(ReadScreenFile(files_, "MISSING").result, 1);

  testing::AddFile(files_, "MENU.SCR", ScreenFile(26, 0, 0));
  const ScreenRead read = ReadScreenFile(files_, "MENU");
  ASSERT_EQ(read.result, 0);
  EXPECT_EQ(read.display_word, 25 * 256 + 3);
  EXPECT_EQ(read.record.window, (ScreenWindow{3, 5, 3, 6}));

  testing::AddFile(files_, "MENU.SCR", ScreenFile(26, 0, 2 * 4808));
  EXPECT_EQ(ReadScreenFile(files_, "MENU").result, 0);
  testing::AddFile(files_, "MENU.SCR", ScreenFile(26, 0, 2 * 4809));
  EXPECT_EQ(ReadScreenFile(files_, "MENU").result, 3);
  testing::AddFile(files_, "MENU.SCR", ScreenFile(27, 0, 0));
  EXPECT_EQ(ReadScreenFile(files_, "MENU").result, 3);
  testing::AddFile(files_, "MENU.SCR", ScreenFile(26, 128, 0));
  EXPECT_EQ(ReadScreenFile(files_, "MENU").result, 3);
  testing::AddFile(files_, "MENU.SCR", ScreenFile(26, 127, 0));
  EXPECT_EQ(ReadScreenFile(files_, "MENU").result, 0);
}

TEST_F(ScreenFileTest, AScreenFileThereButUnusableIsAFailedRead) {
  files_.refuse("MENU.SCR", 75);
  EXPECT_EQ(ReadScreenFile(files_, "MENU").result, -1);
  files_.refuse("MENU.SCR", 70);
  EXPECT_EQ(ReadScreenFile(files_, "MENU").result, -1);
}

TEST_F(ScreenFileTest, AFileNameWithADotIsUsedAsItIs) {
  testing::AddFile(files_, "MENU.DAT", ScreenFile(26, 0, 0));
  EXPECT_EQ(ReadScreenFile(files_, "MENU.DAT").result, 0);
  EXPECT_EQ(ReadScreenFile(files_, "MENU").result, 1);
}

// A library file whose last record ends at the file's last byte (where a
// writer would put the trailing byte): the record is read whole; a length
// one byte longer reaches past the file.
TEST(ReadLibraryScreenTest, RecordEndingAtTheFilesLastByteIsRead) {
  std::vector<uint8_t> file = LibraryFile({{"ONE", 4, 25, SmallRecord()}});
  const size_t entry = EntryAt(1);
  const size_t record = 7 + 2 * (file[entry] | (file[entry + 1] << 8));
  file.resize(record + SmallRecord().size());
  MemoryFilePort files;
  testing::AddFile(files, "LAST.QSL", file);
  const ScreenRead read = ReadLibraryScreen(files, "LAST.QSL", "ONE");
  ASSERT_EQ(read.result, 0);
  EXPECT_EQ(read.display_word, 25 * 256 + 4);
  EXPECT_EQ(read.record.window, (ScreenWindow{3, 5, 3, 6}));
  EXPECT_EQ(read.record.stream.size(), 2 * 2u);

  PutWord(file, entry + 2, static_cast<uint16_t>(SmallRecord().size() + 1));
  testing::AddFile(files, "LAST.QSL", file);
  EXPECT_EQ(ReadLibraryScreen(files, "LAST.QSL", "ONE").result, -1);
}

}  // namespace
}  // namespace arcwinder
