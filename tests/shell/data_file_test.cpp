#include "console/data_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "console/failure.h"
#include "program_session.h"
#include "shell/display_setting.h"

namespace arcwinder::testing {
namespace {

using DataFileTest = ProgramTest;

int FailureNumberOf(auto&& action) {
  try {
    action();
  } catch (const Failure& failure) {
    return failure.error_number;
  }
  return 0;
}

TEST_F(DataFileTest, ReadsItemsSeparatedByCommasAndLineEnds) {
  writeFile("T.LIB", "  160 , 1.5E3\r\n\"AWG, 0000\",  460.0  \n\n\tlast");
  DataFile file("T.LIB");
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
  DataFile file("T.LIB");
  EXPECT_EQ(file.readItem(), std::string(255, '7'));
  EXPECT_EQ(file.readItem(), "8");
}

TEST_F(DataFileTest, OpeningFailuresCarryTheProgramsNumbers) {
  std::filesystem::create_directory(folder / "DIR.LIB");
  EXPECT_EQ(FailureNumberOf([] { DataFile file("NONE.LIB"); }), 53);
  EXPECT_EQ(FailureNumberOf([] { DataFile file("DIR.LIB"); }), 75);
  // A named pipe with nobody writing would block a plain open for ever.
  ASSERT_EQ(mkfifo((folder / "PIPE.LIB").c_str(), 0600), 0);
  EXPECT_EQ(FailureNumberOf([] { DataFile file("PIPE.LIB"); }), 75);
}

TEST_F(DataFileTest, RunningOutOfFileSlotsIsTooManyFiles) {
  writeFile("T.LIB", "1\n");
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
  rlimit low = saved;
  low.rlim_cur = 64;
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);
  std::vector<int> taken;
  for (int fd = open("/dev/null", O_RDONLY); fd >= 0; fd = open("/dev/null", O_RDONLY)) {
    taken.push_back(fd);
  }
  const int number = FailureNumberOf([] { DataFile file("T.LIB"); });
  for (const int fd : taken) close(fd);
  setrlimit(RLIMIT_NOFILE, &saved);
  EXPECT_EQ(number, 67);
}

// The reasons a test cannot bring about on purpose.
TEST(DataFileReasons, MapOntoTheProgramsNumbers) {
  EXPECT_EQ(OpenFailureNumber(EACCES), 70);
  EXPECT_EQ(OpenFailureNumber(EPERM), 70);
  EXPECT_EQ(OpenFailureNumber(EIO), 57);
  EXPECT_EQ(OpenFailureNumber(ENFILE), 67);
  EXPECT_EQ(ReadFailureNumber(EIO), 57);
  EXPECT_EQ(ReadFailureNumber(EISDIR), 75);
}

struct Setting {
  const char* content;
  int16_t mode;
};

class DisplaySettingTest : public ProgramTest, public ::testing::WithParamInterface<Setting> {};

TEST_P(DisplaySettingTest, FirstItemAsAWholeNumber) {
  useSetting(GetParam().content);
  EXPECT_EQ(ReadDisplaySetting(), GetParam().mode);
}

INSTANTIATE_TEST_SUITE_P(Contents, DisplaySettingTest,
                         ::testing::Values(Setting{"9\r\n", 9}, Setting{"2", 2},
                                           Setting{"  12  \n2\n", 12}, Setting{"12,9\r\n", 12},
                                           Setting{"\r\n7\r\n", 7},
                                           // Fractions round to the nearest, ties to even.
                                           Setting{"2.5\r\n", 2}, Setting{"3.5\r\n", 4},
                                           Setting{"8.7\r\n", 9}, Setting{"-1\r\n", -1},
                                           Setting{"32767\r\n", 32767}, Setting{"x9\r\n", 0}));

}  // namespace
}  // namespace arcwinder::testing
