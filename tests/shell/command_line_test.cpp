#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "pictures/picture_protocols.h"
#include "support/text_pattern.h"

namespace arcwinder {
namespace {

CommandLine Read(std::vector<std::string_view> arguments) {
  return ReadCommandLine(arguments);
}

TEST(CommandLine, NoArgumentsRunsAsAlways) {
  const CommandLine command = Read({});
  EXPECT_EQ(command.action, CommandAction::kRun);
  EXPECT_FALSE(command.display_setting);
  EXPECT_FALSE(command.data_directory);
  EXPECT_FALSE(command.graphics);
  EXPECT_FALSE(command.skip_opening);
}

TEST(CommandLine, ReadsEveryOptionInBothForms) {
  const CommandLine spaced =
      Read({"--display", "2", "--data", "/d", "--graphics", "sixel", "--no-intro"});
  const CommandLine joined = Read({"--display=2", "--data=/d", "--graphics=sixel", "--no-intro"});
  for (const CommandLine& command : {spaced, joined}) {
    EXPECT_EQ(command.action, CommandAction::kRun);
    EXPECT_EQ(command.display_setting, 2);
    EXPECT_EQ(command.data_directory, "/d");
    EXPECT_EQ(command.graphics, "sixel");
    EXPECT_TRUE(command.skip_opening);
  }
}

TEST(CommandLine, DisplaySettingsAcrossSixteenBits) {
  const struct {
    const char* text;
    int16_t setting;
  } accepted[] = {{"9", 9}, {"+12", 12}, {"-32768", -32768}, {"32767", 32767}, {"007", 7}};
  for (const auto& c : accepted) {
    const CommandLine command = Read({"--display", c.text});
    ASSERT_EQ(command.action, CommandAction::kRun) << c.text;
    EXPECT_EQ(command.display_setting, c.setting) << c.text;
  }
  for (const char* refused : {"32768", "-32769", "2.5", "two", "", " 2", "2 ", "0x9", "+-2"}) {
    const CommandLine command = Read({"--display", refused});
    EXPECT_EQ(command.action, CommandAction::kRefuse) << refused;
    EXPECT_NE(command.complaint.find("--display"), std::string::npos) << command.complaint;
  }
}

TEST(CommandLine, HelpAndVersionWinWhereverTheyStand) {
  EXPECT_EQ(Read({"--help"}).action, CommandAction::kShowHelp);
  EXPECT_EQ(Read({"-h"}).action, CommandAction::kShowHelp);
  EXPECT_EQ(Read({"--no-intro", "--help", "--bogus"}).action, CommandAction::kShowHelp);
  EXPECT_EQ(Read({"--version"}).action, CommandAction::kShowVersion);
  EXPECT_EQ(Read({"-V"}).action, CommandAction::kShowVersion);
}

TEST(CommandLine, LaterValueReplacesEarlier) {
  EXPECT_EQ(Read({"--display=9", "--display", "2"}).display_setting, 2);
}

TEST(CommandLine, DoubleDashEndsTheOptions) {
  EXPECT_EQ(Read({"--no-intro", "--"}).action, CommandAction::kRun);
  EXPECT_EQ(Read({"--", "x"}).action, CommandAction::kRefuse);
}

// Each refusal is one line that names what is wrong and points to --help.
TEST(CommandLine, RefusalsNameTheProblem) {
  const struct {
    std::vector<std::string_view> arguments;
    const char* named;
  } cases[] = {
      {{"--colour"}, "unknown option '--colour'"},
      {{"--colour=red"}, "unknown option '--colour'"},
      {{"-x"}, "unknown option '-x'"},
      {{"--no-intro=yes"}, "--no-intro takes no value"},
      {{"KSCRSET.CHR"}, "unexpected argument 'KSCRSET.CHR'"},
      {{"-"}, "unexpected argument '-'"},
      {{"--display"}, "--display needs a value"},
      {{"--data"}, "--data needs a value"},
      {{"--data="}, "--data takes a directory"},
      {{"--graphics", "png"}, "not 'png'"},
      {{"--graphics", "Sixel"}, "not 'Sixel'"},
  };
  for (const auto& c : cases) {
    const CommandLine command = ReadCommandLine(c.arguments);
    ASSERT_EQ(command.action, CommandAction::kRefuse) << c.named;
    EXPECT_NE(command.complaint.find(c.named), std::string::npos) << command.complaint;
    EXPECT_NE(command.complaint.find("see 'arcwinder --help'"), std::string::npos);
    EXPECT_EQ(command.complaint.find('\n'), std::string::npos) << command.complaint;
  }
}

// --design reports on a design file (or standard input) instead of running;
// help and version still win.
TEST(CommandLine, DesignReportsOnAFile) {
  for (const CommandLine& command : {Read({"--design", "coil.coil"}), Read({"--design=coil.coil"}),
                                     Read({"--no-intro", "--design", "coil.coil"})}) {
    EXPECT_EQ(command.action, CommandAction::kReportDesign);
    EXPECT_EQ(command.design_file, "coil.coil");
  }
  EXPECT_EQ(Read({"--design", "-"}).design_file, "-");
  EXPECT_EQ(Read({"--design", "x.coil", "--help"}).action, CommandAction::kShowHelp);
  EXPECT_EQ(Read({"--design"}).action, CommandAction::kRefuse);
  const CommandLine empty = Read({"--design="});
  EXPECT_EQ(empty.action, CommandAction::kRefuse);
  EXPECT_NE(empty.complaint.find("--design takes a design file"), std::string::npos);
  EXPECT_NE(HelpText().find("--design FILE"), std::string::npos);
}

TEST(CommandLine, EveryGraphicsModeIsTaken) {
  for (const std::string_view mode : GraphicsModeNames()) {
    const std::vector<std::string_view> arguments = {"--graphics", mode};
    EXPECT_EQ(ReadCommandLine(arguments).graphics, mode);
  }
}

TEST(CommandLine, VersionIsTheProjectsVersion) {
  const std::string version = VersionText();
  EXPECT_EQ(version.rfind("arcwinder 1.", 0), 0u) << version;
  EXPECT_EQ(version.back(), '\n');
  EXPECT_EQ(version.find('\n'), version.size() - 1);
}

// The help fits a standard terminal and tells of every option.
TEST(CommandLine, HelpFitsEightyColumnsAndNamesEveryOption) {
  const std::string help = HelpText();
  std::istringstream lines(help);
  for (std::string line; std::getline(lines, line);) {
    EXPECT_LE(line.size(), 79u) << line;
  }
  for (const char* named :
       {"--display", "--data", "--graphics", "--no-intro", "--help", "--version", "ARCWINDER_DATA",
        "XDG_CONFIG_HOME", "KSCRSET.CHR", "arcwinder.conf", "Exit status", "Escape", "Backspace"}) {
    EXPECT_NE(help.find(named), std::string::npos) << named;
  }
}

// Whether `text` holds `word` between blanks or quotes.
bool NamesWord(const std::string& text, const std::string& word) {
  return testing::TextPattern("(^|[\\s\"])" + word + "([\\s\"]|$)").foundIn(text);
}

// The bash completion offers every option --help names, and every way of
// showing pictures the command line takes.
TEST(CommandLine, BashCompletionKnowsEveryOptionAndGraphicsMode) {
  std::ifstream file(std::string(ARCWINDER_SOURCE_DIR) + "/data/arcwinder.bash-completion");
  ASSERT_TRUE(file) << "no bash completion";
  const std::string completion{std::istreambuf_iterator<char>(file), {}};
  const std::string help = HelpText();
  int options = 0;
  for (const std::vector<std::string>& found :
       testing::TextPattern("--[a-z][a-z-]*").matchesIn(help)) {
    EXPECT_TRUE(NamesWord(completion, found[0])) << found[0];
    ++options;
  }
  EXPECT_GE(options, 6);
  for (const std::string_view mode : GraphicsModeNames()) {
    EXPECT_TRUE(NamesWord(completion, std::string(mode))) << mode;
  }
}

}  // namespace
}  // namespace arcwinder
