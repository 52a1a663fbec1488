// The installed program, as a user meets it: installed into a prefix of its
// own (the test fixture InstallIntoPrefix) and started from directories that
// hold none of its files.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "install/install_scratch.h"
#include "support/shell_text.h"
#include "support/tmux_session.h"

namespace arcwinder {
namespace {

namespace fs = std::filesystem;
using testing::Finished;
using testing::RunToEnd;
using testing::TmuxSession;

const fs::path kPrefix = ARCWINDER_TEST_PREFIX;
const std::string kGraphicsPrompt = "Please enter the number of your selection ?";

// The shared scratch folder, with copies of the installation that lack a file.
class Scratch : public testing::InstallScratch {
 public:
  // A copy of the installation without one of its data files.
  fs::path installationWithout(const std::string& data_file) const {
    const fs::path copy = root() / "prefix";
    fs::copy(kPrefix, copy, fs::copy_options::recursive);
    fs::remove(copy / "share" / "arcwinder" / data_file);
    return copy;
  }
  fs::path installationWithoutSetting() const { return installationWithout("KSCRSET.CHR"); }
};

const fs::path kProgram = kPrefix / "bin" / "arcwinder";

TEST(InstalledProgram, PutsEveryFileBelowThePrefix) {
  for (const char* file :
       {"bin/arcwinder", "share/arcwinder/KSCRSET.CHR", "share/arcwinder/ARCUS.QSL",
        "share/arcwinder/LC.LIB", "share/arcwinder/KWIRE.LIB", "share/man/man1/arcwinder.1",
        "share/doc/arcwinder/README.md", "share/doc/arcwinder/LICENSE",
        "share/doc/arcwinder/docs/colour-title.png", "share/bash-completion/completions/arcwinder",
        "share/applications/arcwinder.desktop", "share/icons/hicolor/128x128/apps/arcwinder.png"}) {
    EXPECT_TRUE(fs::is_regular_file(kPrefix / file)) << file;
  }
}

TEST(InstalledProgram, VersionAndHelpFromAnotherDirectory) {
  Scratch scratch;
  const Finished version = RunToEnd(scratch, scratch.command(kProgram, "--version"));
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, std::string("arcwinder ") + ARCWINDER_VERSION + "\n");
  EXPECT_EQ(version.error, "");

  const Finished help = RunToEnd(scratch, scratch.command(kProgram, "--help"));
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("Usage: arcwinder", 0), 0u) << help.out;
  for (const char* told : {"--display N", "--no-intro", "Keys:", "Exit status"}) {
    EXPECT_NE(help.out.find(told), std::string::npos) << told;
  }
  EXPECT_EQ(help.error, "");
}

// Refused before the terminal is touched: nothing at all on standard output.
TEST(InstalledProgram, UnknownOptionIsOneLineAndStatusTwo) {
  Scratch scratch;
  const Finished refused = RunToEnd(scratch, scratch.command(kProgram, "--colour"));
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(refused.error, "arcwinder: unknown option '--colour'; see 'arcwinder --help'\n");
}

TEST(InstalledProgram, DataDirectoryThatIsNoneIsRefused) {
  Scratch scratch;
  const Finished refused = RunToEnd(scratch, scratch.command(kProgram, "--data nowhere"));
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(refused.error,
            "arcwinder: --data names no directory: 'nowhere'; see 'arcwinder --help'\n");
}

// The installed display setting 9: the text menu of 43 rows, End Program as 10.
TEST(InstalledProgram, NoIntroFromAnEmptyDirectoryShowsTheMenu) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  Scratch scratch;
  TmuxSession session(scratch.command(kProgram, "--no-intro"), scratch.work().string(), 80, 43);
  ASSERT_TRUE(session.waitFor("10) End Program")) << session.screen();
  session.type("10");
  session.press("Enter");
  ASSERT_TRUE(session.waitFor("Press any key to leave")) << session.screen();
  session.type("x");
  ASSERT_TRUE(session.waitForExit()) << session.screen();
  EXPECT_EQ(session.exitStatus(), 0);
  EXPECT_TRUE(session.terminalRestored());
}

// A display setting of the user's own, from the configuration directory.
TEST(InstalledProgram, SettingFromTheConfigurationDirectory) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  Scratch scratch;
  fs::create_directories(scratch.config());
  std::ofstream(scratch.config() / "KSCRSET.CHR") << "2\r\n";
  TmuxSession session(scratch.command(kProgram, "--no-intro"), scratch.work().string());
  ASSERT_TRUE(session.waitFor(kGraphicsPrompt)) << session.screen();
  EXPECT_NE(session.screen().find("11) End Program"), std::string::npos) << session.screen();
}

// The settings file in the configuration directory: its options are taken,
// a line it cannot take is named by file and line, and the program starts.
TEST(InstalledProgram, SettingsFileSetsOptionsAndNamesABadLine) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  Scratch scratch;
  fs::create_directories(scratch.config());
  const fs::path settings = scratch.config() / "arcwinder.conf";
  std::ofstream(settings) << "# for the window I have\nno-intro\ndisplay = 2\ncolour = blue\n";
  const fs::path error = scratch.root() / "error.txt";
  TmuxSession session(scratch.command(kProgram, "2>" + testing::ShellQuoted(error.string())),
                      scratch.work().string());
  ASSERT_TRUE(session.waitFor(kGraphicsPrompt)) << session.screen();
  EXPECT_NE(session.screen().find("11) End Program"), std::string::npos) << session.screen();
  session.type("11");
  session.press("Enter");
  ASSERT_TRUE(session.waitFor("Disclaimer")) << session.screen();
  session.type("x");
  ASSERT_TRUE(session.waitForExit()) << session.screen();
  EXPECT_EQ(session.exitStatus(), 0);
  EXPECT_EQ(testing::ReadWholeFile(error),
            "arcwinder: " + settings.string() + ":4: unknown option '--colour'\n");
}

// A relative data directory in the settings file lies beside the file, and
// the command line's options win over the file's.
TEST(InstalledProgram, SettingsFileDataDirectoryLiesBesideIt) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  Scratch scratch;
  const fs::path data = scratch.config() / "coils";
  fs::create_directories(data);
  std::ofstream(data / "KSCRSET.CHR") << "99999\r\n";
  const fs::path settings = scratch.config() / "arcwinder.conf";
  std::ofstream(settings) << "data = coils\n";
  const fs::path error = scratch.root() / "error.txt";
  {
    TmuxSession session(scratch.command(kProgram, "2>" + testing::ShellQuoted(error.string())),
                        scratch.work().string());
    ASSERT_TRUE(session.waitFor("Overflow")) << session.screen();
    session.type("x");
    ASSERT_TRUE(session.waitForExit(10)) << session.screen();
    EXPECT_EQ(testing::ReadWholeFile(error),
              "arcwinder: Overflow: KSCRSET.CHR (read from " + data.string() + ") (error 6)\n");
  }
  // The file's 12 would ask for 80 x 30; the command line's 2 fits.
  std::ofstream(settings) << "data = coils\ndisplay = 12\n";
  TmuxSession session(scratch.command(kProgram, "--display 2 --no-intro"), scratch.work().string());
  ASSERT_TRUE(session.waitFor(kGraphicsPrompt)) << session.screen();
}

// The terminal's rows as lines.
std::vector<std::string> Rows(const std::string& screen) {
  std::vector<std::string> rows;
  std::istringstream lines(screen);
  for (std::string line; std::getline(lines, line);) rows.push_back(line);
  return rows;
}

// A chosen picture protocol: braille works in any terminal, tmux too.
TEST(InstalledProgram, GraphicsChosenOnTheCommandLine) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  Scratch scratch;
  TmuxSession session(scratch.command(kProgram, "--graphics braille --display 2 --no-intro"),
                      scratch.work().string());
  ASSERT_TRUE(session.waitFor(kGraphicsPrompt)) << session.screen();
  EXPECT_NE(session.screen().find("11) End Program"), std::string::npos) << session.screen();
}

// A standard terminal of 80 x 24 runs the graphics presentation, and a
// prompt on row 25 can be read: ten answers of two items at the wire table's
// prompt ("Redo from start" each time) move the prompt down to row 25.
TEST(InstalledProgram, DisplayTwoInEightyByTwentyFour) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  Scratch scratch;
  TmuxSession session(scratch.command(kProgram, "--display 2 --no-intro"), scratch.work().string(),
                      80, 24);
  ASSERT_TRUE(session.waitFor(kGraphicsPrompt)) << session.screen();
  session.type("15");
  session.press("Enter");
  const std::string wire_prompt = "Please enter the Wire Guage (A.W.G.)?";
  ASSERT_TRUE(session.waitFor(wire_prompt)) << session.screen();
  for (int redo = 0; redo < 10; ++redo) {
    session.type("4,5");
    session.press("Enter");
  }
  session.type("12");
  ASSERT_TRUE(session.waitFor(wire_prompt + " 12")) << session.screen();
  const std::vector<std::string> rows = Rows(session.screen());
  ASSERT_EQ(rows.size(), 24u) << session.screen();
  EXPECT_NE(rows[23].find(wire_prompt + " 12"), std::string::npos) << session.screen();
  session.press("Enter");
  // The table read from the installed KWIRE.LIB.
  ASSERT_TRUE(session.waitFor("Press any key to return to the Main Menu")) << session.screen();
  EXPECT_NE(session.screen().find("Circular Mils"), std::string::npos) << session.screen();
  session.type("x");
  ASSERT_TRUE(session.waitFor(kGraphicsPrompt)) << session.screen();
}

// After the error screen: the terminal restored, one line on standard error
// naming the file and where it was looked for, status 1.
TEST(InstalledProgram, MissingSettingFileIsTold) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  Scratch scratch;
  const fs::path prefix = scratch.installationWithoutSetting();
  const fs::path error = scratch.root() / "error.txt";
  TmuxSession session(
      scratch.command(prefix / "bin" / "arcwinder", "2>" + testing::ShellQuoted(error.string())),
      scratch.work().string());
  ASSERT_TRUE(session.waitFor("File not found")) << session.screen();
  session.type("x");  // a key pressed while it shows ends its pause
  ASSERT_TRUE(session.waitForExit(10)) << session.screen();
  EXPECT_EQ(session.exitStatus(), 1);
  EXPECT_TRUE(session.terminalRestored());
  EXPECT_EQ(testing::ReadWholeFile(error),
            "arcwinder: File not found: KSCRSET.CHR (looked in " + scratch.config().string() +
                ", " + (prefix / "share" / "arcwinder").string() + ") (error 53)\n");
}

// A key typed while the program starts does not cut the error screen short:
// it stays for its whole pause.
TEST(InstalledProgram, KeyTypedDuringStartUpLeavesTheErrorScreenItsPause) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  Scratch scratch;
  const fs::path prefix = scratch.installationWithoutSetting();
  // The key waits in the terminal before the program has even started.
  TmuxSession session("sleep 0.5; " + scratch.command(prefix / "bin" / "arcwinder", ""),
                      scratch.work().string());
  session.type("x");
  ASSERT_TRUE(session.waitFor("File not found")) << session.screen();
  const auto shown = std::chrono::steady_clock::now();
  ASSERT_TRUE(session.waitForExit(10)) << session.screen();
  const double shown_s =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - shown).count();
  EXPECT_GT(shown_s, 2.5);
  EXPECT_EQ(session.exitStatus(), 1);
}

// The data directory of the command line or the environment comes first: a
// setting there beyond 16 bits is an overflow, told after the error screen.
TEST(InstalledProgram, DataDirectoryComesFirst) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  Scratch scratch;
  const fs::path data = scratch.root() / "data";
  fs::create_directory(data);
  std::ofstream(data / "KSCRSET.CHR") << "99999\r\n";
  const fs::path error = scratch.root() / "error.txt";
  for (const std::string& given : {"--data " + testing::ShellQuoted(data.string()),
                                   std::string("--data=") + testing::ShellQuoted(data.string())}) {
    TmuxSession session(
        scratch.command(kProgram, given + " 2>" + testing::ShellQuoted(error.string())),
        scratch.work().string());
    ASSERT_TRUE(session.waitFor("Overflow")) << session.screen();
    session.type("x");  // a key pressed while it shows ends its pause
    ASSERT_TRUE(session.waitForExit(10)) << session.screen();
    EXPECT_EQ(session.exitStatus(), 1);
    EXPECT_EQ(testing::ReadWholeFile(error),
              "arcwinder: Overflow: KSCRSET.CHR (read from " + data.string() + ") (error 6)\n");
  }
  TmuxSession session("ARCWINDER_DATA=" + testing::ShellQuoted(data.string()) + " " +
                          testing::ShellQuoted(kProgram.string()) + " 2>" +
                          testing::ShellQuoted(error.string()),
                      scratch.work().string());
  ASSERT_TRUE(session.waitFor("Overflow")) << session.screen();
  session.type("x");
  ASSERT_TRUE(session.waitForExit(10)) << session.screen();
  EXPECT_EQ(testing::ReadWholeFile(error),
            "arcwinder: Overflow: KSCRSET.CHR (read from " + data.string() + ") (error 6)\n");
}

// A data directory without the screen library: its screens are passed over,
// the colour presentation then fails for the lack of them, and the line
// after the failure's names the library and where it was looked for.
TEST(InstalledProgram, MissingScreenLibraryIsToldAfterTheFailure) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  Scratch scratch;
  const fs::path prefix = scratch.installationWithout("ARCUS.QSL");
  const fs::path data = scratch.root() / "data";
  fs::create_directory(data);
  std::ofstream(data / "KSCRSET.CHR") << "9\r\n";
  const fs::path error = scratch.root() / "error.txt";
  TmuxSession session(scratch.command(prefix / "bin" / "arcwinder",
                                      "--no-intro --data " + testing::ShellQuoted(data.string()) +
                                          " 2>" + testing::ShellQuoted(error.string())),
                      scratch.work().string(), 80, 43);
  ASSERT_TRUE(session.waitFor("Illegal function call")) << session.screen();
  session.type("x");
  ASSERT_TRUE(session.waitForExit(10)) << session.screen();
  EXPECT_EQ(session.exitStatus(), 1);
  EXPECT_EQ(testing::ReadWholeFile(error),
            "arcwinder: Illegal function call (error 5)\n"
            "arcwinder: earlier: File not found: ARCUS.QSL (looked in " +
                data.string() + ", " + (prefix / "share" / "arcwinder").string() +
                ") (error 53)\n");
}

// A damaged wire table, read to past its end: the error screen keeps its
// text, and the line after the end names the file and where it was read.
TEST(InstalledProgram, DamagedWireTableIsNamed) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  Scratch scratch;
  const fs::path data = scratch.root() / "data";
  fs::create_directory(data);
  std::ofstream(data / "KWIRE.LIB") << "0000,460,211600\r\n";
  const fs::path error = scratch.root() / "error.txt";
  TmuxSession session(scratch.command(kProgram, "--data " + testing::ShellQuoted(data.string()) +
                                                    " --display 2 --no-intro 2>" +
                                                    testing::ShellQuoted(error.string())),
                      scratch.work().string());
  ASSERT_TRUE(session.waitFor(kGraphicsPrompt)) << session.screen();
  session.type("15");
  session.press("Enter");
  ASSERT_TRUE(session.waitFor("Please enter the Wire Guage (A.W.G.)?")) << session.screen();
  session.type("12");
  session.press("Enter");
  ASSERT_TRUE(session.waitFor("Input past end of file")) << session.screen();
  EXPECT_EQ(session.screen().find("KWIRE.LIB"), std::string::npos) << session.screen();
  session.type("x");
  ASSERT_TRUE(session.waitForExit(10)) << session.screen();
  EXPECT_EQ(session.exitStatus(), 1);
  EXPECT_EQ(testing::ReadWholeFile(error),
            "arcwinder: Input past end of file: KWIRE.LIB (read from " + data.string() +
                ") (error 62)\n");
}

}  // namespace
}  // namespace arcwinder
