#include "files/settings_file_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "console/failure.h"
#include "support/temporary_folder.h"

namespace arcwinder {
namespace {

namespace fs = std::filesystem;

TEST(SettingsFilePath, InTheUsersConfigurationDirectory) {
  const struct {
    std::optional<std::string> config_home;
    std::optional<std::string> home;
    std::optional<std::string> path;
  } cases[] = {
      {"/xdg", "/home/ann", "/xdg/arcwinder/arcwinder.conf"},
      {std::nullopt, "/home/ann", "/home/ann/.config/arcwinder/arcwinder.conf"},
      // A relative configuration home is no valid setting.
      {"relative", "/home/ann", "/home/ann/.config/arcwinder/arcwinder.conf"},
      {std::nullopt, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    DataPlaces places;
    places.config_home = c.config_home;
    places.home = c.home;
    EXPECT_EQ(SettingsFilePath(places), c.path) << c.config_home.value_or("(unset)");
  }
}

TEST(SettingsDirectory, FromHomeBesideTheFileOrAsWritten) {
  const std::string settings = "/home/ann/.config/arcwinder/arcwinder.conf";
  const std::optional<std::string> home = "/home/ann";
  EXPECT_EQ(SettingsDirectory("/srv/coils", settings, home), "/srv/coils");
  EXPECT_EQ(SettingsDirectory("~/coils", settings, home), "/home/ann/coils");
  EXPECT_EQ(SettingsDirectory("~", settings, home), "/home/ann");
  EXPECT_EQ(SettingsDirectory("coils", settings, home), "/home/ann/.config/arcwinder/coils");
  EXPECT_EQ(SettingsDirectory("../shared", settings, home), "/home/ann/.config/shared");
  // Without a home, "~" is a folder's name like any other.
  EXPECT_EQ(SettingsDirectory("~/coils", settings, std::nullopt),
            "/home/ann/.config/arcwinder/~/coils");
}

class SettingsTextTest : public ::testing::Test {
 protected:
  std::string path() const { return (root_ / "arcwinder.conf").string(); }

  testing::TemporaryFolder folder_{"settings"};
  const fs::path& root_ = folder_.path();
};

TEST_F(SettingsTextTest, NoFileIsNoSettings) {
  EXPECT_FALSE(ReadSettingsText(path()));
  EXPECT_FALSE(ReadSettingsText((root_ / "none" / "arcwinder.conf").string()));
}

TEST_F(SettingsTextTest, ReadsTheTextAndCutsAnOverlongFile) {
  std::ofstream(path(), std::ios::binary) << "no-intro\r\ndisplay = 2\n";
  const std::optional<SettingsText> read = ReadSettingsText(path());
  ASSERT_TRUE(read);
  EXPECT_EQ(read->text, "no-intro\r\ndisplay = 2\n");
  EXPECT_FALSE(read->cut);
  std::ofstream(path(), std::ios::binary) << std::string(kSettingsFileBytes, '#');
  EXPECT_FALSE(ReadSettingsText(path())->cut) << "exactly the limit is read whole";
  std::ofstream(path(), std::ios::binary) << std::string(kSettingsFileBytes + 1, '#');
  const std::optional<SettingsText> cut = ReadSettingsText(path());
  ASSERT_TRUE(cut);
  EXPECT_TRUE(cut->cut);
  EXPECT_EQ(cut->text.size(), kSettingsFileBytes);
}

TEST_F(SettingsTextTest, AFolderInItsPlaceIsAFailureNamingIt) {
  fs::create_directory(path());
  try {
    ReadSettingsText(path());
    ADD_FAILURE() << "a folder was read as the settings file";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.error_number, failure::kPathFileAccess);
    EXPECT_EQ(failure.file_name, "arcwinder.conf");
  }
}

}  // namespace
}  // namespace arcwinder
