// The installed program's coil designer and its --design report, started as
// a user starts them: from a folder that holds none of the program's files,
// with a home of its own for the saved designs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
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
const fs::path kProgram = kPrefix / "bin" / "arcwinder";

using Scratch = testing::InstallScratch;

// The program's command line in the scratch folder, without a terminal type
// either.
std::string WithoutTerminal(const Scratch& scratch, const std::string& arguments) {
  return "env -u TERM " + scratch.command(kProgram, arguments);
}

// The report's lines as name -> "value unit".
std::map<std::string, std::string> ReportValues(const std::string& out) {
  std::map<std::string, std::string> values;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    const size_t equals = line.find(" = ");
    if (equals != std::string::npos) values[line.substr(0, equals)] = line.substr(equals + 3);
  }
  return values;
}

TEST(DesignerProgram, InstallsTheShippedDesigns) {
  for (const char* design : {"bench-coil", "medium-coil", "large-coil"}) {
    EXPECT_TRUE(
        fs::is_regular_file(kPrefix / "share/arcwinder/designs" / (std::string(design) + ".coil")))
        << design;
  }
}

// Every result of a shipped design as `name = value unit`, without a
// terminal (no TERM, output to a file), status 0.
TEST(DesignerProgram, ReportsAShippedDesign) {
  Scratch scratch;
  const fs::path design = kPrefix / "share/arcwinder/designs/medium-coil.coil";
  const Finished report = RunToEnd(
      scratch, WithoutTerminal(scratch, "--design " + testing::ShellQuoted(design.string())));
  EXPECT_EQ(report.status, 0) << report.error;
  EXPECT_EQ(report.error, "");
  const std::map<std::string, std::string> values = ReportValues(report.out);
  // Each name with its unit: the value is a number before it.
  const std::map<std::string, std::string> units = {
      {"secondary.inductance", "mH"},
      {"secondary.wire_length", "ft"},
      {"secondary.self_capacitance", "pF"},
      {"secondary.bare_frequency", "kHz"},
      {"topload.free_capacitance", "pF"},
      {"topload.capacitance", "pF"},
      {"secondary.loaded_frequency", "kHz"},
      {"primary.inductance", "uH"},
      {"primary.tap", "turns"},
      {"primary.lowest_frequency", "kHz"},
      {"primary.highest_frequency", "kHz"},
      {"tank.resonant_capacitance", "nF"},
      {"bang.energy", "J"},
      {"gap.break_rate", "per s"},
      {"power", "W"},
      {"spark.length", "in"},
  };
  for (const auto& [name, unit] : units) {
    ASSERT_TRUE(values.contains(name)) << name << " in\n" << report.out;
    const std::string& value = values.at(name);
    EXPECT_TRUE(value.ends_with(" " + unit)) << name << " = " << value;
    EXPECT_NO_THROW(std::stod(value)) << name << " = " << value;
  }
  EXPECT_TRUE(values.contains("coupling"));
  // Figures worked out by hand: 6 studs at 3600 rpm break 360 times a
  // second; 25 nF charged to the 15 kV transformer's peak (21.2 kV) holds
  // 1/2 C V^2 = 5.625 J.
  EXPECT_EQ(values.at("gap.break_rate"), "360.0 per s");
  EXPECT_EQ(values.at("bang.energy"), "5.625 J");
  for (std::istringstream lines(report.out); !lines.eof();) {
    std::string line;
    std::getline(lines, line);
    if (line.empty()) continue;
    EXPECT_TRUE(line.find(" = ") != std::string::npos || line.rfind("warning: ", 0) == 0) << line;
  }
}

TEST(DesignerProgram, ReportsStandardInput) {
  Scratch scratch;
  std::ofstream(scratch.root() / "in.coil") << "[supply]\nvoltage = 10 kV\ncurrent = 30 mA\n"
                                               "line = 50 Hz\n";
  const Finished report = RunToEnd(scratch, WithoutTerminal(scratch, "--design -"),
                                   (scratch.root() / "in.coil").string());
  EXPECT_EQ(report.status, 0) << report.error;
  // I / (2 pi f V) = 0.03 / (2 pi 50 10000) = 9.549 nF.
  EXPECT_EQ(ReportValues(report.out)["tank.resonant_capacitance"], "9.549 nF") << report.out;
}

// A file with faults names each as FILE:LINE; a missing file names itself.
TEST(DesignerProgram, BadAndMissingFilesEndWithStatusTwo) {
  Scratch scratch;
  std::ofstream(scratch.work() / "bad.coil") << "[secondary]\ndiameter = 3 in\nheight = tall\n"
                                                "turns = 100\nwire = 24 AWG\nbase = 0 in\n"
                                                "[bogus]\n";
  const Finished bad = RunToEnd(scratch, WithoutTerminal(scratch, "--design bad.coil"));
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.out, "");
  EXPECT_EQ(bad.error,
            "arcwinder: bad.coil:3: height needs a number, not 'tall'\n"
            "arcwinder: bad.coil:7: unknown section [bogus] (known: supply, tank, gap, "
            "secondary, toroid, sphere, primary, room)\n");

  const Finished missing = RunToEnd(scratch, WithoutTerminal(scratch, "--design nowhere.coil"));
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.out, "");
  EXPECT_EQ(missing.error, "arcwinder: nowhere.coil: No such file or directory\n");

  const Finished empty_name = RunToEnd(scratch, WithoutTerminal(scratch, "--design="));
  EXPECT_EQ(empty_name.status, 2);
  EXPECT_NE(empty_name.error.find("--design takes a design file"), std::string::npos);
}

// The designer in a real 80 x 24 terminal: opened from the menu, a shipped
// design opened, a value changed in centimetres, saved in the user's data
// folder, and back to the menu.
TEST(DesignerProgram, RunsInAnEightyByTwentyFourTerminal) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  Scratch scratch;
  TmuxSession session(scratch.command(kProgram, "--display 2 --no-intro --graphics braille"),
                      scratch.work().string(), 80, 24);
  ASSERT_TRUE(session.waitFor("Please enter the number of your selection ?")) << session.screen();
  session.type("18");
  session.press("Enter");
  ASSERT_TRUE(session.waitFor("2) The coil designer")) << session.screen();
  session.type("2");
  ASSERT_TRUE(session.waitFor("Coil designer: new design")) << session.screen();
  // The whole frame shows: its top on the first row, the key line and the
  // bottom on the last two.
  const std::string screen = session.screen();
  EXPECT_EQ(screen.rfind("\u250c", 0), 0u) << screen;
  EXPECT_NE(screen.find("F5 Drawing"), std::string::npos) << screen;
  EXPECT_NE(screen.find("\u2514"), std::string::npos) << screen;

  session.press("F4");
  ASSERT_TRUE(session.waitFor("Open a design")) << session.screen();
  ASSERT_TRUE(session.waitFor("medium-coil")) << session.screen();
  session.press("End");
  session.press("Enter");
  ASSERT_TRUE(session.waitFor("Coil designer: medium-coil (shipped)")) << session.screen();
  session.press("F2");
  ASSERT_TRUE(session.waitFor("Lengths in centimetres")) << session.screen();
  session.type("12 kV");
  session.press("Enter");
  ASSERT_TRUE(session.waitFor("(changed)")) << session.screen();
  session.press("F3");
  ASSERT_TRUE(session.waitFor("Save as")) << session.screen();
  session.type("_mine");
  session.press("Enter");
  ASSERT_TRUE(session.waitFor("Saved as medium-coil_mine.coil")) << session.screen();
  const std::string saved =
      testing::ReadWholeFile(scratch.savedDesigns() / "medium-coil_mine.coil");
  EXPECT_NE(saved.find("voltage = 12 kV"), std::string::npos) << saved;
  EXPECT_NE(saved.find("diameter = 6 in"), std::string::npos) << "the file keeps inches";
  session.press("Escape");
  ASSERT_TRUE(session.waitFor("Please enter the number of your selection ?")) << session.screen();
}

}  // namespace
}  // namespace arcwinder
