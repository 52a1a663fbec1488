#include "files/posix_design_shelf.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/temporary_folder.h"

namespace arcwinder {
namespace {

namespace fs = std::filesystem;

TEST(DesignFolders, ShippedBesideEachDataDirectorySavedInTheUsersDataHome) {
  const struct HomeCase {
    std::optional<std::string> data_home;
    std::optional<std::string> home;
    std::optional<std::string> saved;
  } cases[] = {
      {"/data", "/home/u", "/data/arcwinder/designs"},
      {"/data/", "/home/u", "/data/arcwinder/designs"},
      // A relative or empty $XDG_DATA_HOME is no setting.
      {"data", "/home/u", "/home/u/.local/share/arcwinder/designs"},
      {"", "/home/u", "/home/u/.local/share/arcwinder/designs"},
      {std::nullopt, "/home/u/", "/home/u/.local/share/arcwinder/designs"},
      {std::nullopt, std::nullopt, std::nullopt},
      {std::nullopt, "", std::nullopt},
  };
  for (const HomeCase& c : cases) {
    const DesignFolders folders =
        FindDesignFolders({".", "/usr/share/arcwinder"}, c.data_home, c.home);
    EXPECT_EQ(folders.saved, c.saved) << c.data_home.value_or("(unset)");
    EXPECT_EQ(folders.shipped,
              (std::vector<std::string>{"./designs", "/usr/share/arcwinder/designs"}));
  }
}

// Fresh folders on the real file system, removed afterwards.
class PosixDesignShelfTest : public ::testing::Test {
 protected:
  fs::path path(const std::string& name) const { return root_ / name; }
  void put(const std::string& file, const std::string& text) const {
    fs::create_directories(path(file).parent_path());
    std::ofstream(path(file), std::ios::binary) << text;
  }
  std::string contents(const std::string& file) const {
    std::ifstream in(path(file), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::vector<std::string> filesIn(const std::string& folder) const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(path(folder))) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  PosixDesignShelf shelf(const std::string& saved = "home/designs") const {
    return PosixDesignShelf(DesignFolders{
        {path("first/designs").string(), path("second/designs").string()}, path(saved).string()});
  }

  testing::TemporaryFolder folder_{"designs"};
  const fs::path& root_ = folder_.path();
};

TEST_F(PosixDesignShelfTest, ListsThePlainDesignFilesShippedFirst) {
  put("first/designs/medium.coil", "first medium");
  put("first/designs/notes.txt", "not a design");
  put("first/designs/.hidden.coil", "hidden");
  put("first/designs/two words.coil", "not a plain name");
  fs::create_directories(path("first/designs/folder.coil"));
  put("second/designs/medium.coil", "second medium");
  put("second/designs/bench.coil", "bench");
  put("home/designs/mine.coil", "mine");
  PosixDesignShelf designs = shelf();
  EXPECT_EQ(designs.list(), (std::vector<ShelvedDesign>{{"bench", DesignPlace::kShipped},
                                                        {"medium", DesignPlace::kShipped},
                                                        {"mine", DesignPlace::kSaved}}));
  // The first data directory that has a shipped design is the one read.
  EXPECT_EQ(designs.read({"medium", DesignPlace::kShipped}).text, "first medium");
  EXPECT_EQ(designs.read({"mine", DesignPlace::kSaved}).text, "mine");
  const ShelfAnswer missing = designs.read({"mine", DesignPlace::kShipped});
  EXPECT_FALSE(missing.ok);
  EXPECT_EQ(missing.text, "No such file or directory");
  EXPECT_FALSE(designs.read({"../home/designs/mine", DesignPlace::kShipped}).ok);
}

TEST_F(PosixDesignShelfTest, SavingMakesTheFoldersAndLeavesNoTemporaryFile) {
  PosixDesignShelf designs = shelf("data/arcwinder/designs");
  EXPECT_FALSE(designs.holdsSaved("coil"));
  const ShelfAnswer written = designs.write("coil", "[secondary]\n");
  ASSERT_TRUE(written.ok) << written.text;
  EXPECT_EQ(contents("data/arcwinder/designs/coil.coil"), "[secondary]\n");
  EXPECT_TRUE(designs.holdsSaved("coil"));
  EXPECT_EQ(filesIn("data/arcwinder/designs"), (std::vector<std::string>{"coil.coil"}));
  // Made for the owner only.
  struct stat status {};
  ASSERT_EQ(stat(path("data/arcwinder").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0700u);

  ASSERT_TRUE(designs.write("coil", "[primary]\n").ok);
  EXPECT_EQ(contents("data/arcwinder/designs/coil.coil"), "[primary]\n");
  EXPECT_EQ(filesIn("data/arcwinder/designs"), (std::vector<std::string>{"coil.coil"}));
}

// A save that cannot be finished leaves what was there and no temporary file.
TEST_F(PosixDesignShelfTest, AFailedSaveLeavesTheOldFileWhole) {
  fs::create_directories(path("home/designs/stuck.coil"));
  put("home/designs/stuck.coil/inside", "kept");
  PosixDesignShelf designs = shelf();
  EXPECT_TRUE(designs.holdsSaved("stuck"));
  const ShelfAnswer refused = designs.write("stuck", "new text");
  EXPECT_FALSE(refused.ok);
  EXPECT_EQ(refused.text, "Is a directory");
  EXPECT_EQ(contents("home/designs/stuck.coil/inside"), "kept");
  EXPECT_EQ(filesIn("home/designs"), (std::vector<std::string>{"stuck.coil"}));

  // A folder that cannot be made: a file stands where it would go.
  put("blocked", "a file");
  PosixDesignShelf blocked = shelf("blocked/designs");
  const ShelfAnswer no_folder = blocked.write("coil", "text");
  EXPECT_FALSE(no_folder.ok);
  EXPECT_NE(no_folder.text.find("Not a directory"), std::string::npos) << no_folder.text;
  EXPECT_EQ(contents("blocked"), "a file");
}

TEST_F(PosixDesignShelfTest, OnlyPlainNamesAreWritten) {
  PosixDesignShelf designs = shelf();
  for (const char* name : {"../escape", "a/b", ".hidden", "", "two words"}) {
    EXPECT_FALSE(designs.write(name, "text").ok) << name;
    EXPECT_FALSE(designs.holdsSaved(name)) << name;
  }
  EXPECT_FALSE(fs::exists(path("escape.coil")));
  EXPECT_FALSE(fs::exists(path("home")));
}

TEST_F(PosixDesignShelfTest, NoHomeNoSaving) {
  PosixDesignShelf designs(DesignFolders{{path("first/designs").string()}, std::nullopt});
  const ShelfAnswer refused = designs.write("coil", "text");
  EXPECT_FALSE(refused.ok);
  EXPECT_EQ(refused.text, "there is no home folder to keep designs in");
}

TEST_F(PosixDesignShelfTest, ReadingAWholeFile) {
  put("big.coil", std::string(kLargestDesignFile + 1, '#'));
  const ShelfAnswer big = ReadWholeFile(path("big.coil").string());
  EXPECT_FALSE(big.ok);
  EXPECT_EQ(big.text, "larger than 1024 KB");
  put("fits.coil", std::string(kLargestDesignFile, '#'));
  EXPECT_TRUE(ReadWholeFile(path("fits.coil").string()).ok);

  EXPECT_EQ(ReadWholeFile(path("none.coil").string()).text, "No such file or directory");
  EXPECT_EQ(ReadWholeFile(root_.string()).text, "Is a directory");
  // A named pipe is no design file, and reading it does not wait for a writer.
  ASSERT_EQ(mkfifo(path("pipe.coil").c_str(), 0600), 0);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(ReadWholeFile(path("pipe.coil").string()).text, "not a plain file");
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

}  // namespace
}  // namespace arcwinder
