// The real program on a pseudo-terminal: the terminal's settings come back
// as they were on every way out, from the first change on, and also when the
// terminal has stopped taking output.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "support/pty_program.h"
#include "terminal_program.h"

namespace arcwinder {
namespace {

using testing::PtyProgram;
using Clock = std::chrono::steady_clock;

// A terminal that asks for pictures: the program probes it at start-up (and
// the test never answers), whatever the environment the tests run in.
PtyProgram::Options Asking(std::vector<std::string> arguments, int rows = 25) {
  PtyProgram::Options options;
  options.directory = ARCWINDER_RUN_DIR;
  options.arguments = std::move(arguments);
  options.rows = rows;
  options.environment = {"TERM=xterm-256color", "LC_ALL=C.UTF-8", "TMUX", "STY",
                         "ARCWINDER_GRAPHICS"};
  return options;
}

// The settings as `stty -a` shows them: every flag word and control character.
std::string Shown(const termios& settings) {
  char text[96];
  std::snprintf(text, sizeof text, "iflag %#x oflag %#x cflag %#x lflag %#x cc", settings.c_iflag,
                settings.c_oflag, settings.c_cflag, settings.c_lflag);
  std::string shown = text;
  for (const cc_t ch : settings.c_cc) shown += " " + std::to_string(ch);
  return shown;
}

void ExpectSettingsAsAtStart(const PtyProgram& program, const std::string& when) {
  EXPECT_EQ(Shown(program.settings()), Shown(program.settingsAtStart())) << when;
}

std::string Described(int signal_number, int delay_ms) {
  return std::string(sigabbrev_np(signal_number)) + " after " + std::to_string(delay_ms) + " ms";
}

class StartUpSignalTest : public ::testing::TestWithParam<int> {};

// The start-up probe waits up to half a second for replies that never come:
// an ending signal at any moment of start-up (before the program has changed
// anything, during the probe, as the screen is taken over) leaves the
// settings as they were and ends the program by that signal.
TEST_P(StartUpSignalTest, LeavesTheSettingsAsTheyWere) {
  const int signal_number = GetParam();
  for (const int delay_ms : {0, 50, 200, 400}) {
    PtyProgram program(kProgram, Asking({"--display", "2"}));
    std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms));
    program.signal(signal_number);
    const std::optional<int> status = program.waitForExit(5);
    ASSERT_TRUE(status.has_value()) << Described(signal_number, delay_ms) << ": still running";
    EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == signal_number)
        << Described(signal_number, delay_ms) << ": status " << *status;
    ExpectSettingsAsAtStart(program, Described(signal_number, delay_ms));
  }
}

INSTANTIATE_TEST_SUITE_P(Signals, StartUpSignalTest,
                         ::testing::Values(SIGINT, SIGTERM, SIGHUP, SIGQUIT),
                         [](const auto& test) { return std::string(sigabbrev_np(test.param)); });

// A terminal that takes no more output (a peer that stops reading, a link
// that stalled): a signal still ends the program at once and gives the
// settings back.
TEST(StalledTerminal, ASignalEndsTheProgramWithinASecond) {
  PtyProgram program(kProgram, Asking({"--display", "9"}, 43));
  ASSERT_TRUE(program.waitForOutput(kFullScreen)) << program.output();
  // While the opening screen waits in its pause, the terminal's room for
  // output is filled, and nothing is read from now on; a SIGWINCH asks for a
  // whole redraw, which the terminal cannot take.
  program.readUntilQuiet(0.3);
  program.fillOutputRoom();
  program.signal(SIGWINCH);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  ASSERT_EQ(program.fillOutputRoom(), 0u) << "the terminal still takes output";
  program.signal(SIGTERM);
  const auto signalled = Clock::now();
  const std::optional<int> status = program.waitForExit(1.0, false);
  ASSERT_TRUE(status.has_value()) << "still blocked a second after SIGTERM";
  EXPECT_LT(std::chrono::duration<double>(Clock::now() - signalled).count(), 1.0);
  EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGTERM) << *status;
  ExpectSettingsAsAtStart(program, "after SIGTERM on a stalled terminal");
}

// Ctrl+S is a key while the program runs (output flow control is off), so
// it cannot freeze the screen; the flow control is back once it ends.
TEST(StalledTerminal, CtrlSCannotStopTheOutput) {
  PtyProgram program(kProgram, Asking({"--display", "2", "--no-intro"}));
  ASSERT_TRUE(program.settingsAtStart().c_iflag & IXON) << "a new terminal has flow control";
  ASSERT_TRUE(program.waitForOutput(kMenuPrompt, 20)) << program.output();
  program.type("\x13");
  // The menu's clock goes on ticking.
  EXPECT_FALSE(program.readBurst(0.15, 3).empty()) << "no output after Ctrl+S";
  EXPECT_FALSE(program.settings().c_iflag & IXON);
  program.signal(SIGTERM);
  ASSERT_TRUE(program.waitForExit(5).has_value());
  ExpectSettingsAsAtStart(program, "after the run");
}

// A start-up message is said while the terminal still has its own settings:
// the line ends with a carriage return and a line feed, and the shell's next
// line starts in the first column.
TEST(StartUpMessages, AWrongGraphicsSettingIsSaidBeforeTheTerminalIsChanged) {
  PtyProgram::Options options = Asking({"--display", "2", "--no-intro"});
  options.environment = {"TERM=xterm-256color", "LC_ALL=C.UTF-8", "TMUX", "STY",
                         "ARCWINDER_GRAPHICS=pictures"};
  options.error_to_terminal = true;
  PtyProgram program(kProgram, options);
  ASSERT_TRUE(program.waitForOutput(kFullScreen)) << program.output();
  const std::string& output = program.output();
  const std::string said =
      "arcwinder: ARCWINDER_GRAPHICS=pictures is not kitty, sixel, iterm, braille or auto; "
      "asking the terminal instead.\r\n";
  EXPECT_EQ(output.find(said), 0u) << ::testing::PrintToString(output.substr(0, 200));
}

}  // namespace
}  // namespace arcwinder
