#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "support/pty_program.h"
#include "support/temporary_folder.h"
#include "support/text_pattern.h"
#include "terminal_program.h"

namespace arcwinder {
namespace {

namespace fs = std::filesystem;
using testing::PtyProgram;

// xterm-256color's strings for the cursor.
const std::string kCursorHidden = "\x1b[?25l";
const std::string kCursorShown = "\x1b[?25h";

// A copy of the run directory with a display setting of its own.
class RunFolder {
 public:
  explicit RunFolder(const std::string& setting) { folder_.copyRunDirectory(setting); }
  std::string path() const { return folder_.path().string(); }

 private:
  testing::TemporaryFolder folder_{"output"};
};

PtyProgram::Options In(const RunFolder& folder, int rows = 25) {
  PtyProgram::Options options;
  options.directory = folder.path();
  options.rows = rows;
  return options;
}

// Waits until the menu shows its clock: the time of day printed whole, which
// happens once the menu is drawn and waits for a selection.
bool WaitForMenuClock(PtyProgram& program) {
  const testing::TextPattern time_of_day("[0-2][0-9]:[0-5][0-9]:[0-5][0-9]");
  for (int burst = 0; burst < 40; ++burst) {
    if (time_of_day.foundIn(program.output())) return true;
    program.readBurst(0.05, 1);
  }
  return false;
}

int LineCount(const std::string& text) {
  int lines = 0;
  for (const char ch : text) lines += ch == '\n';
  return lines;
}

// Where the terminal closes under the program: the keys typed before it
// (none, or a space that cuts the opening pauses short) and what the
// program shows by then.
struct LossCase {
  const char* name;
  std::string keys;
  std::string shown;
};

void PrintTo(const LossCase& loss, std::ostream* out) {
  *out << "closed " << loss.name << ", after " << ::testing::PrintToString(loss.keys);
}

class TerminalLossTest : public ::testing::TestWithParam<LossCase> {};

// Started without a controlling terminal, the program gets no SIGHUP when its
// terminal closes: it must notice the end of input itself, end at once with
// status 1 and say why on standard error, without spinning.
TEST_P(TerminalLossTest, EndsTheProgramAtOnceWithStatusOne) {
  RunFolder folder("2");
  PtyProgram program(kProgram, In(folder));
  ASSERT_TRUE(program.waitForOutput(kFullScreen)) << program.output();
  if (!GetParam().keys.empty()) program.type(GetParam().keys);
  ASSERT_TRUE(program.waitForOutput(GetParam().shown, 20)) << program.output();
  program.closeTerminal();
  const std::optional<int> status = program.waitForExit(5);
  ASSERT_TRUE(status.has_value()) << "still running after the terminal closed";
  ASSERT_TRUE(WIFEXITED(*status)) << *status;
  EXPECT_EQ(WEXITSTATUS(*status), 1);
  EXPECT_LT(program.cpuSeconds(), 0.5) << "spins";
  const std::string said = program.standardError();
  EXPECT_NE(said.find("arcwinder: the terminal was lost"), std::string::npos) << said;
  EXPECT_EQ(LineCount(said), 1) << said;
}

INSTANTIATE_TEST_SUITE_P(Moments, TerminalLossTest,
                         ::testing::Values(LossCase{"AtTheOpening", "", "A R C W I N D E R"},
                                           LossCase{"AtTheMenu", " ", kMenuPrompt}),
                         [](const auto& test) { return std::string(test.param.name); });

// The cursor is hidden from start-up on: in the graphics presentation it
// never shows during the opening notice and the title picture.
TEST(TerminalOutput, TheCursorIsHiddenFromStartUp) {
  RunFolder folder("2");
  PtyProgram program(kProgram, In(folder));
  ASSERT_TRUE(program.waitForOutput("A R C W I N D E R")) << program.output();
  const std::string& output = program.output();
  const size_t hidden = output.find(kCursorHidden);
  ASSERT_NE(hidden, std::string::npos) << output;
  EXPECT_LT(hidden, output.find("A R C")) << "hidden before anything is shown";
  program.type(" ");
  ASSERT_TRUE(program.waitForOutput(kMenuPrompt, 20)) << program.output();
  EXPECT_EQ(program.output().find(kCursorShown), std::string::npos)
      << "the cursor was shown before the menu";
}

// A terminal type and the display setting the program runs in, with the
// rows that setting's screens take.
struct TerminalCase {
  const char* name;
  const char* term;
  const char* setting;
  int rows;
};

// How a case is named in the test's report.
void PrintTo(const TerminalCase& terminal, std::ostream* out) {
  *out << terminal.term << ", display setting " << terminal.setting << ", " << terminal.rows
       << " rows";
}

// Once the program has written anything, cuts its opening pauses short with
// a key and waits for the menu's clock; false when the clock does not show.
bool StartAtTheMenu(PtyProgram& program) {
  if (!program.waitForOutput("\x1b[")) return false;
  program.type(" ");
  return WaitForMenuClock(program);
}

PtyProgram::Options InTerminal(const RunFolder& folder, const TerminalCase& terminal) {
  PtyProgram::Options options = In(folder, terminal.rows);
  options.environment = {std::string("TERM=") + terminal.term, "LC_ALL=C.UTF-8"};
  return options;
}

class ClockTickTest : public ::testing::TestWithParam<TerminalCase> {};

// Once the menu is up, each second of its clock sends only the changed
// digits, a cursor move there and back, and no colour change when the
// colours are as last sent.
TEST_P(ClockTickTest, AClockTickIsAtMostThirtyBytes) {
  RunFolder folder(GetParam().setting);
  PtyProgram program(kProgram, InTerminal(folder, GetParam()));
  ASSERT_TRUE(StartAtTheMenu(program)) << program.output();
  for (int tick = 0; tick < 3; ++tick) {
    const std::string burst = program.readBurst();
    ASSERT_FALSE(burst.empty()) << "no tick " << tick;
    EXPECT_LE(burst.size(), 30u) << "tick " << tick << ": " << ::testing::PrintToString(burst);
  }
}

const TerminalCase kClockTickTerminals[] = {
    {"TextMenuXterm", "xterm-256color", "9", 43},
    {"TextMenuScreen", "screen", "9", 43},
    {"GraphicsMenuXterm", "xterm-256color", "2", 25},
    {"GraphicsMenuScreen", "screen", "2", 25},
};

INSTANTIATE_TEST_SUITE_P(Presentations, ClockTickTest, ::testing::ValuesIn(kClockTickTerminals),
                         [](const auto& test) { return std::string(test.param.name); });

// A page of help is drawn element by element but reaches the terminal in
// one write.
TEST(TerminalOutput, AHelpPageReachesTheTerminalInOneWrite) {
  RunFolder folder("9");
  PtyProgram program(kProgram, In(folder, 43));
  ASSERT_TRUE(program.waitForOutput(kFullScreen)) << program.output();
  program.type(" ");
  ASSERT_TRUE(WaitForMenuClock(program)) << program.output();
  // Right after a tick, so the next one is almost a second away.
  ASSERT_FALSE(program.readBurst().empty());
  program.type("H");
  ASSERT_FALSE(program.readBurst(0.05).empty());
  const long before = program.writeCalls();
  if (before < 0) GTEST_SKIP() << "no write counts in /proc";
  program.type("\r");
  ASSERT_TRUE(program.waitForOutput("Press any key to go to Next Page")) << program.output();
  program.readUntilQuiet(0.05);
  EXPECT_EQ(program.writeCalls() - before, 1);
  EXPECT_NE(program.output().find("Global Help Menu"), std::string::npos);
}

class DelayTest : public ::testing::TestWithParam<TerminalCase> {};

// Terminals whose terminfo strings hold delays ("$<5>" after an address on
// a vt100) get padding or nothing for them, never the delay's text: from
// start-up through the menu to the end by a signal.
TEST_P(DelayTest, NoDelayReachesTheTerminalAsText) {
  RunFolder folder(GetParam().setting);
  PtyProgram program(kProgram, InTerminal(folder, GetParam()));
  ASSERT_TRUE(StartAtTheMenu(program)) << program.output();
  program.readBurst();
  program.signal(SIGTERM);
  ASSERT_TRUE(program.waitForExit(5).has_value());
  const std::string& output = program.output();
  const size_t delay = output.find("$<");
  EXPECT_EQ(delay, std::string::npos)
      << ::testing::PrintToString(output.substr(delay == std::string::npos ? 0 : delay, 40));
}

const TerminalCase kDelayTerminals[] = {
    {"Vt100TextMenu", "vt100", "9", 43},
    {"Vt100GraphicsMenu", "vt100", "2", 25},
    {"Vt220TextMenu", "vt220", "9", 43},
    {"Vt220GraphicsMenu", "vt220", "2", 25},
};

INSTANTIATE_TEST_SUITE_P(Terminals, DelayTest, ::testing::ValuesIn(kDelayTerminals),
                         [](const auto& test) { return std::string(test.param.name); });

struct RefusalCase {
  const char* name;
  std::vector<std::string> environment;
  bool output_to_file;
  const char* said;
};

class RefusalTest : public ::testing::TestWithParam<RefusalCase> {};

// A terminal the program cannot run on: one line of its own on standard
// error, status 2, and nothing sent to the terminal.
TEST_P(RefusalTest, OneLineAndStatusTwo) {
  RunFolder folder("9");
  PtyProgram::Options options = In(folder);
  options.environment = GetParam().environment;
  if (GetParam().output_to_file) options.output_file = folder.path() + "/captured";
  PtyProgram program(kProgram, options);
  const std::optional<int> status = program.waitForExit(10);
  ASSERT_TRUE(status.has_value());
  ASSERT_TRUE(WIFEXITED(*status)) << *status;
  EXPECT_EQ(WEXITSTATUS(*status), 2);
  const std::string said = program.standardError();
  EXPECT_EQ(said.rfind("arcwinder: ", 0), 0u) << said;
  EXPECT_NE(said.find(GetParam().said), std::string::npos) << said;
  EXPECT_EQ(LineCount(said), 1) << said;
  EXPECT_EQ(program.output(), "");
  if (GetParam().output_to_file) {
    EXPECT_EQ(fs::file_size(folder.path() + "/captured"), 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Terminals, RefusalTest,
    ::testing::Values(
        RefusalCase{"Dumb", {"TERM=dumb"}, false, "cannot move the cursor"},
        RefusalCase{"Unset", {"TERM"}, false, "TERM is not set"},
        RefusalCase{"Unknown", {"TERM=no-such-terminal-type"}, false, "no description"},
        RefusalCase{"OutputToAFile", {"TERM=xterm-256color"}, true, "standard output"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace arcwinder
