#include "files/posix_file_port.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "console/data_file.h"
#include "console/failure.h"
#include "files/data_file_port.h"
#include "support/failure_number.h"
#include "support/temporary_folder.h"

namespace arcwinder {
namespace {

namespace fs = std::filesystem;
using testing::FailureNumberOf;

// The failure an action ends in; error number 0 when it ends without one.
Failure FailureOf(auto&& action) {
  try {
    action();
  } catch (const Failure& failure) {
    return failure;
  }
  return Failure(0);
}

// What a failure tells about a data file, for comparing at once.
struct FileNamed {
  std::string name;
  std::vector<std::string> directories;
  bool was_open = false;
  bool operator==(const FileNamed&) const = default;
};

FileNamed NamedIn(const Failure& failure) {
  return {failure.file_name, failure.searched_directories, failure.file_was_open};
}

void PrintTo(const FileNamed& named, std::ostream* out) {
  *out << "'" << named.name << "' in {";
  for (const std::string& directory : named.directories) *out << "'" << directory << "' ";
  *out << "}" << (named.was_open ? " open" : "");
}

std::string ReadAll(OpenFile& file, size_t chunk_bytes) {
  std::string bytes;
  std::vector<uint8_t> chunk(chunk_bytes);
  for (size_t got = file.read(chunk); got > 0; got = file.read(chunk)) {
    bytes.append(chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(got));
  }
  return bytes;
}

// Fresh folders on the real file system, removed afterwards.
class PosixFilePortTest : public ::testing::Test {
 protected:
  // A folder under the test's root, made when first named.
  std::string folder(const std::string& name) const {
    fs::create_directories(root_ / name);
    return (root_ / name).string();
  }
  void write(const std::string& folder_name, const std::string& name,
             const std::string& content) const {
    std::ofstream(fs::path(folder(folder_name)) / name, std::ios::binary) << content;
  }

  testing::TemporaryFolder temporary_{"files"};
  const fs::path& root_ = temporary_.path();
};

TEST_F(PosixFilePortTest, ReadsAFileWhole) {
  std::string content;
  for (int i = 0; i < 5000; ++i) content += static_cast<char>(i % 256);
  write("a", "T.LIB", content);
  PosixFilePort files({folder("a")});
  EXPECT_EQ(ReadAll(*files.open("T.LIB"), 1000), content);
  EXPECT_EQ(ReadAll(*files.open("T.LIB"), 8192), content);
}

TEST_F(PosixFilePortTest, OpeningFailuresCarryTheProgramsNumbers) {
  const std::string a = folder("a");
  fs::create_directory(fs::path(a) / "DIR.LIB");
  PosixFilePort files({a});
  EXPECT_EQ(FailureNumberOf([&] { files.open("NONE.LIB"); }), 53);
  EXPECT_EQ(FailureNumberOf([&] { files.open("DIR.LIB"); }), 75);
  // A named pipe with nobody writing would block a plain open for ever.
  ASSERT_EQ(mkfifo((fs::path(a) / "PIPE.LIB").c_str(), 0600), 0);
  EXPECT_EQ(FailureNumberOf([&] { files.open("PIPE.LIB"); }), 75);
  EXPECT_EQ(FailureNumberOf([&] { DataFile file(files, "PIPE.LIB"); }), 75);
}

TEST_F(PosixFilePortTest, RunningOutOfFileSlotsIsTooManyFiles) {
  write("a", "T.LIB", "1\n");
  PosixFilePort files({folder("a")});
  // One failure while slots remain: the undefined-behaviour checker of the
  // sanitizer build needs file slots of its own the first time it checks a
  // Failure's type.
  EXPECT_EQ(FailureNumberOf([&] { files.open("NONE.LIB"); }), 53);
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
  rlimit low = saved;
  low.rlim_cur = 64;
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);
  std::vector<int> taken;
  for (int fd = open("/dev/null", O_RDONLY); fd >= 0; fd = open("/dev/null", O_RDONLY)) {
    taken.push_back(fd);
  }
  const int number = FailureNumberOf([&] { DataFile file(files, "T.LIB"); });
  for (const int fd : taken) close(fd);
  setrlimit(RLIMIT_NOFILE, &saved);
  EXPECT_EQ(number, 67);
}

TEST_F(PosixFilePortTest, TheFirstDirectoryWithTheNameIsTheOneRead) {
  write("first", "ONLY1.LIB", "first");
  write("second", "ONLY1.LIB", "second");
  write("second", "ONLY2.LIB", "second");
  const std::vector<std::string> order = {folder("none"), folder("first"), folder("second")};
  PosixFilePort files(order);
  EXPECT_EQ(ReadAll(*files.open("ONLY1.LIB"), 64), "first");
  EXPECT_EQ(files.lastSearch().directories,
            std::vector<std::string>(order.begin(), order.begin() + 2));
  EXPECT_EQ(ReadAll(*files.open("ONLY2.LIB"), 64), "second");
  EXPECT_EQ(files.lastSearch().directories, order);
  // Missing everywhere: every directory was looked in.
  EXPECT_EQ(FailureNumberOf([&] { files.open("NONE.LIB"); }), 53);
  EXPECT_EQ(files.lastSearch().name, "NONE.LIB");
  EXPECT_EQ(files.lastSearch().directories, order);
}

TEST_F(PosixFilePortTest, AFileThereButUnusableEndsTheSearch) {
  fs::create_directory(fs::path(folder("first")) / "T.LIB");
  write("second", "T.LIB", "second");
  PosixFilePort files({folder("first"), folder("second")});
  EXPECT_EQ(FailureNumberOf([&] { files.open("T.LIB"); }), 75);
  EXPECT_EQ(files.lastSearch().directories, std::vector<std::string>{folder("first")});
}

TEST_F(PosixFilePortTest, TheCurrentDirectoryIsTheDefault) {
  const PosixFilePort files;
  EXPECT_EQ(files.directories(), std::vector<std::string>{""});
  // A name is then a plain relative path.
  write("a", "T.LIB", "here");
  const fs::path previous = fs::current_path();
  fs::current_path(folder("a"));
  std::string read;
  const int number = FailureNumberOf([&] { read = ReadAll(*PosixFilePort().open("T.LIB"), 64); });
  fs::current_path(previous);
  EXPECT_EQ(number, 0);
  EXPECT_EQ(read, "here");
}

// A failure to open or read names the file and where it was looked for; the
// current directory of the default port is told as ".".
TEST_F(PosixFilePortTest, FailuresNameTheFileAndTheDirectoriesSearched) {
  fs::create_directory(fs::path(folder("second")) / "DIR.LIB");
  PosixFilePort files({folder("first"), folder("second"), folder("third")});
  EXPECT_EQ(NamedIn(FailureOf([&] { files.open("NONE.LIB"); })),
            (FileNamed{"NONE.LIB", {folder("first"), folder("second"), folder("third")}}));
  EXPECT_EQ(NamedIn(FailureOf([&] { files.open("DIR.LIB"); })),
            (FileNamed{"DIR.LIB", {folder("first"), folder("second")}}));
  EXPECT_EQ(NamedIn(FailureOf([] { PosixFilePort().open("NONE.LIB"); })),
            (FileNamed{"NONE.LIB", {"."}}));
  // Reading the process's memory from address 0 fails as the device does.
  PosixFilePort process({"/proc/self"});
  std::unique_ptr<OpenFile> memory;
  if (FailureNumberOf([&] { memory = process.open("mem"); }) != 0) {
    GTEST_SKIP() << "/proc/self/mem cannot be opened here";
  }
  const Failure read = FailureOf([&] { ReadAll(*memory, 64); });
  EXPECT_EQ(read.error_number, 57);
  EXPECT_EQ(read.device_name, "mem");
  EXPECT_EQ(NamedIn(read), (FileNamed{"mem", {"/proc/self"}, true}));
}

// The data files' port: the failures of its files, told after the program
// has ended.
class DataFilePortTest : public PosixFilePortTest {
 protected:
  DataFilePortTest() {
    write("data", "KSCRSET.CHR", "99999\r\n");
    write("data", "KWIRE.LIB", "0000,1,2\n");
    write("installed", "LC.LIB", "1,2,3\n");
  }
  DataFilePort files{DataDirectories{.setting = {folder("data"), folder("config")},
                                     .data = {folder("data"), folder("installed")}}};
};

TEST_F(DataFilePortTest, AFailureWhileAFileIsOpenIsToldWithThatFile) {
  // Read past its end: a failure of the reader, not of the port.
  Failure past_end = FailureOf([&] {
    DataFile file(files, "KWIRE.LIB");
    for (;;) file.readItem();
  });
  EXPECT_EQ(past_end.error_number, 62);
  files.nameFileOf(past_end);
  EXPECT_EQ(NamedIn(past_end), (FileNamed{"KWIRE.LIB", {folder("data")}, true}));
  // Raised after the item was taken, while the file is still open.
  Failure overflow = FailureOf([&] {
    DataFile file(files, "LC.LIB");
    file.readItem();
    throw Failure(6);
  });
  files.nameFileOf(overflow);
  EXPECT_EQ(NamedIn(overflow), (FileNamed{"LC.LIB", {folder("data"), folder("installed")}, true}));
  EXPECT_FALSE(files.firstFileFailure()) << "every file was opened and read";
}

TEST_F(DataFilePortTest, AFailureAfterTheFilesWereClosedNamesNone) {
  {
    DataFile file(files, "KSCRSET.CHR");
    EXPECT_EQ(file.readItem(), "99999");
  }
  Failure later = FailureOf([] { throw Failure(5); });
  files.nameFileOf(later);
  EXPECT_EQ(NamedIn(later), FileNamed{});
  // A failure that names its file already keeps it.
  DataFile open(files, "LC.LIB");
  Failure named(53);
  named.file_name = "ARCUS.QSL";
  files.nameFileOf(named);
  EXPECT_EQ(named.file_name, "ARCUS.QSL");
}

// Only the failure that left the open file is told with it: not a later
// one, after another exception or an earlier failure had left it.
TEST_F(DataFilePortTest, ALaterFailureIsNotToldWithAFileLeftBefore) {
  struct LeaveTheScreen {};
  try {
    DataFile file(files, "LC.LIB");
    throw LeaveTheScreen{};
  } catch (const LeaveTheScreen&) {
  }
  Failure after_leaving = FailureOf([] { throw Failure(5); });
  files.nameFileOf(after_leaving);
  EXPECT_EQ(NamedIn(after_leaving), FileNamed{});
  // A failure passed over by the caller, then another one.
  FailureOf([&] {
    DataFile file(files, "KWIRE.LIB");
    throw Failure(6);
  });
  Failure after_passing_over = FailureOf([] { throw Failure(5); });
  files.nameFileOf(after_passing_over);
  EXPECT_EQ(NamedIn(after_passing_over), FileNamed{});
}

TEST_F(DataFilePortTest, TheFirstFileThatCouldNotBeOpenedIsKept) {
  // Passed over by its reader, as the screen library is.
  const Failure missing = FailureOf([&] { files.open("ARCUS.QSL"); });
  FailureOf([&] { files.open("OTHER.QSL"); });
  ASSERT_TRUE(files.firstFileFailure());
  EXPECT_EQ(files.firstFileFailure()->error_number, 53);
  EXPECT_EQ(NamedIn(*files.firstFileFailure()),
            (FileNamed{"ARCUS.QSL", {folder("data"), folder("installed")}}));
  EXPECT_EQ(NamedIn(missing), NamedIn(*files.firstFileFailure()));
  // The setting file has its own search order.
  EXPECT_EQ(NamedIn(FailureOf([&] {
              DataFilePort without({.setting = {folder("config")}, .data = {}});
              without.open("KSCRSET.CHR");
            })),
            (FileNamed{"KSCRSET.CHR", {folder("config")}}));
}

// The reasons a test cannot bring about on purpose.
TEST(PosixFileReasons, MapOntoTheProgramsNumbers) {
  EXPECT_EQ(OpenFailureNumber(EACCES), 70);
  EXPECT_EQ(OpenFailureNumber(EPERM), 70);
  EXPECT_EQ(OpenFailureNumber(EIO), 57);
  EXPECT_EQ(OpenFailureNumber(ENFILE), 67);
  EXPECT_EQ(ReadFailureNumber(EIO), 57);
  EXPECT_EQ(ReadFailureNumber(EISDIR), 75);
}

}  // namespace
}  // namespace arcwinder
