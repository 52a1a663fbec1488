#include "console/data_file.h"

#include <gtest/gtest.h>

#include <string>

#include "console/failure.h"
#include "program_session.h"
#include "shell/display_setting.h"
#include "support/failure_number.h"

namespace arcwinder::testing {
namespace {

using DataFileTest = ProgramTest;

TEST_F(DataFileTest, ReadsItemsSeparatedByCommasAndLineEnds) {
  writeFile("T.LIB", "  160 , 1.5E3\r\n\"AWG, 0000\",  460.0  \n\n\tlast");
  DataFile file(session.files, "T.LIB");
  EXPECT_EQ(file.readItem(), "160");
  EXPECT_EQ(file.readItem(), "1.5E3");
  EXPECT_EQ(file.readItem(), "AWG, 0000");
  EXPECT_EQ(file.readItem(), "460.0");
  EXPECT_FALSE(file.atEnd());
  EXPECT_EQ(file.readItem(), "last");
  EXPECT_TRUE(file.atEnd());
  EXPECT_EQ(FailureNumberOf([&] { file.readItem(); }), 62);
}

TEST_F(DataFileTest, AnOverlongItemIsCutAndTheNextOneStillRead) {
  writeFile("T.LIB", std::string(100000, '7') + "\n8\n");
  DataFile file(session.files, "T.LIB");
  EXPECT_EQ(file.readItem(), std::string(255, '7'));
  EXPECT_EQ(file.readItem(), "8");
}

TEST_F(DataFileTest, OpeningFailuresCarryThePortsNumbers) {
  session.files.refuse("DIR.LIB", 75);
  EXPECT_EQ(FailureNumberOf([&] { DataFile file(session.files, "NONE.LIB"); }), 53);
  EXPECT_EQ(FailureNumberOf([&] { DataFile file(session.files, "DIR.LIB"); }), 75);
}

struct Setting {
  const char* name;
  const char* content;
  int16_t mode;
};

class DisplaySettingTest : public ProgramTest, public ::testing::WithParamInterface<Setting> {};

TEST_P(DisplaySettingTest, FirstItemAsAWholeNumber) {
  useSetting(GetParam().content);
  EXPECT_EQ(ReadDisplaySetting(session.files), GetParam().mode);
}

INSTANTIATE_TEST_SUITE_P(
    Contents, DisplaySettingTest,
    ::testing::Values(Setting{"Nine", "9\r\n", 9}, Setting{"WithoutLineEnd", "2", 2},
                      Setting{"BlanksAndASecondLine", "  12  \n2\n", 12},
                      Setting{"FirstOfTwoItems", "12,9\r\n", 12},
                      Setting{"AfterAnEmptyLine", "\r\n7\r\n", 7},
                      // Fractions round to the nearest, ties to even.
                      Setting{"HalfToEvenBelow", "2.5\r\n", 2},
                      Setting{"HalfToEvenAbove", "3.5\r\n", 4},
                      Setting{"FractionToNearest", "8.7\r\n", 9}, Setting{"Negative", "-1\r\n", -1},
                      Setting{"Largest", "32767\r\n", 32767}, Setting{"NotANumber", "x9\r\n", 0}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace arcwinder::testing
