// The real program in a pseudo-terminal whose far end answers the start-up
// probe as a terminal with the progressive keyboard protocol does: the
// program turns the protocol on once it has the screen, gives it back on
// every way out, takes Ctrl+C and Ctrl+Z as the keys the protocol sends for
// them, and reads Escape without the pause a lone Escape byte needs.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "graphics/terminal_probe.h"
#include "support/pty_program.h"
#include "support/temporary_folder.h"
#include "terminal/key_decoder.h"
#include "terminal_program.h"

namespace arcwinder {
namespace {

using Clock = std::chrono::steady_clock;
using testing::PtyProgram;

const std::string kWavelengthPrompt = "Please enter the Frequency in Hertz";
const std::string kProtocolOn = "\x1b[>1u";
const std::string kProtocolOff = "\x1b[<u";
// xterm-256color's string that leaves the alternate screen.
const std::string kNormalScreen = "\x1b[?1049l";
// What a terminal with the protocol answers to the probe (kitty 0.26.5 and
// foot answer CSI ? 0 u: no enhancement on yet), and one without it.
const std::string kRepliesWithProtocol = "\x1b[?0u\x1b[?62;c";
const std::string kRepliesWithout = "\x1b[?62;c";

size_t Count(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

// The program in a pseudo-terminal of 80 x 25 with the display setting
// `setting` ("" for none: the error screen), started with `arguments`,
// whose probe is answered with `replies`.
class ProbedProgram {
 public:
  ProbedProgram(const std::string& setting, const std::string& replies,
                std::vector<std::string> arguments = {"--no-intro"}) {
    if (!setting.empty()) folder_.copyRunDirectory(setting);
    PtyProgram::Options options;
    options.directory = folder_.path().string();
    options.environment = {"TERM=xterm-256color", "LC_ALL=C.UTF-8",  "TMUX",         "STY",
                           "ARCWINDER_GRAPHICS",  "KITTY_WINDOW_ID", "TERM_PROGRAM", "LC_TERMINAL"};
    options.arguments = std::move(arguments);
    program_.emplace(kProgram, options);
    asked_ = program_->waitForOutput(ProbeQueries(), 10);
    if (asked_) program_->type(replies);
  }
  bool asked() const { return asked_; }
  PtyProgram& operator*() { return *program_; }
  PtyProgram* operator->() { return &*program_; }

 private:
  testing::TemporaryFolder folder_{"keyboard"};
  std::optional<PtyProgram> program_;
  bool asked_ = false;
};

// How the program ended, as a person reads it.
std::string Ending(int status) {
  if (WIFEXITED(status)) return "status " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return std::string("signal ") + strsignal(WTERMSIG(status));
  return "stopped";
}

struct WayOut {
  const char* name;
  const char* setting;  // "" for none: the error screen ends the program
  // From the menu to the end: keys typed (each after the text before it has
  // come), or a signal sent.
  std::vector<std::pair<std::string, std::string>> keys_after;
  int signal_number;
  std::string ending;
};

void PrintTo(const WayOut& way, std::ostream* out) {
  *out << way.name;
}

class KeyboardProtocolWayOut : public ::testing::TestWithParam<WayOut> {};

// The protocol goes on after the probe found it, and is off again at the
// end, before the normal screen comes back (the terminal keeps a stack of
// keyboard modes for each screen): every push has its pop.
TEST_P(KeyboardProtocolWayOut, IsTurnedOffAgain) {
  const WayOut& way = GetParam();
  ProbedProgram program(way.setting, kRepliesWithProtocol);
  ASSERT_TRUE(program.asked()) << "the probe was not sent";
  ASSERT_TRUE(program->waitForOutput(kProtocolOn, 10)) << "the protocol was not turned on";
  EXPECT_GT(program->output().find(kProtocolOn), program->output().find(ProbeQueries()));
  for (const auto& [after, keys] : way.keys_after) {
    ASSERT_TRUE(program->waitForOutput(after, 20)) << "no " << after;
    program->type(keys);
  }
  if (way.signal_number != 0) program->signal(way.signal_number);
  const std::optional<int> status = program->waitForExit(20);
  ASSERT_TRUE(status) << "the program did not end";
  EXPECT_EQ(Ending(*status), way.ending);
  const std::string& output = program->output();
  EXPECT_EQ(Count(output, kProtocolOn), Count(output, kProtocolOff));
  EXPECT_GT(output.rfind(kProtocolOff), output.rfind(kProtocolOn));
  EXPECT_LT(output.rfind(kProtocolOff), output.rfind(kNormalScreen))
      << "turned off on the normal screen, whose stack it was not pushed on";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, KeyboardProtocolWayOut,
    ::testing::Values(
        WayOut{"EndProgram", "2", {{kMenuPrompt, "11\r"}, {"Disclaimer:", "x"}}, 0, "status 0"},
        WayOut{"ErrorScreen", "", {}, 0, "status 1"},
        // Under the protocol Ctrl+C arrives as a key, not as the driver's
        // signal; the program raises the signal itself.
        WayOut{"CtrlC", "2", {{kMenuPrompt, "\x1b[99;5u"}}, 0, "signal Interrupt"},
        WayOut{"Terminate", "2", {{kMenuPrompt, ""}}, SIGTERM, "signal Terminated"}),
    [](const ::testing::TestParamInfo<WayOut>& test) { return std::string(test.param.name); });

// Ctrl+Z, a key under the protocol, gives the terminal back with the
// protocol off and takes it over again with the protocol on. (Started in a
// session of its own, the program is not really stopped: the system ignores
// a stop from the keyboard in such an orphaned process group, so the
// program goes on at once, as after the shell's fg.)
TEST(KeyboardProtocolInTerminal, CtrlZGivesItBackAndTheResumptionTurnsItOnAgain) {
  ProbedProgram program("2", kRepliesWithProtocol);
  ASSERT_TRUE(program.asked()) << "the probe was not sent";
  ASSERT_TRUE(program->waitForOutput(kMenuPrompt, 20));
  const size_t before = program->output().size();
  program->type("\x1b[122;5u");
  ASSERT_TRUE(program->waitForOutput(kMenuPrompt, 10, before)) << "the screen was not redrawn";
  const std::string after = program->output().substr(before);
  const size_t off = after.find(kProtocolOff);
  ASSERT_NE(off, std::string::npos) << "not turned off for the stop";
  EXPECT_LT(off, after.find(kNormalScreen));
  EXPECT_NE(after.find(kProtocolOn, off), std::string::npos) << "not turned on again";
  program->signal(SIGTERM);
  ASSERT_TRUE(program->waitForExit(10));
  EXPECT_EQ(Count(program->output(), kProtocolOn), 2u);
  EXPECT_EQ(Count(program->output(), kProtocolOff), 2u);
}

// A terminal that does not answer the keyboard query is never sent the
// protocol's sequences.
TEST(KeyboardProtocolInTerminal, NotTurnedOnWhereTheTerminalDoesNotAnswer) {
  ProbedProgram program("2", kRepliesWithout);
  ASSERT_TRUE(program.asked()) << "the probe was not sent";
  ASSERT_TRUE(program->waitForOutput(kMenuPrompt, 20));
  program->signal(SIGTERM);
  ASSERT_TRUE(program->waitForExit(10));
  EXPECT_EQ(program->output().find(kProtocolOn), std::string::npos);
  EXPECT_EQ(program->output().find(kProtocolOff), std::string::npos);
}

// Milliseconds from typing Escape at the wavelength prompt until the menu is
// back, the median of three tries, in a terminal answering the probe with
// `replies` and sending Escape as `escape`.
double EscapeToMenuMs(const std::string& replies, const std::string& escape) {
  ProbedProgram program("2", replies);
  if (!program.asked() || !program->waitForOutput(kMenuPrompt, 20)) return -1;
  std::vector<double> times_ms;
  for (int attempt = 0; attempt < 3; ++attempt) {
    size_t from = program->output().size();
    program->type("1\r");
    if (!program->waitForOutput(kWavelengthPrompt, 10, from)) return -1;
    // Whatever else the prompt's screen sends first has come.
    program->readUntilQuiet(0.2, 2);
    from = program->output().size();
    const auto typed = Clock::now();
    program->type(escape);
    if (!program->waitForOutput(kMenuPrompt, 10, from)) return -1;
    times_ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - typed).count());
    program->readUntilQuiet(0.2, 2);
  }
  std::sort(times_ms.begin(), times_ms.end());
  return times_ms[1];
}

// The protocol's Escape (CSI 27 u) is a key at once; a lone Escape byte is
// one only after the pause that tells it from the start of a sequence. The
// figures are printed; the pause is the only difference between the two.
TEST(KeyboardProtocolInTerminal, EscapeIsReadWithoutThePause) {
  const double protocol_ms = EscapeToMenuMs(kRepliesWithProtocol, "\x1b[27u");
  const double lone_byte_ms = EscapeToMenuMs(kRepliesWithout, "\x1b");
  ASSERT_GE(protocol_ms, 0) << "Escape under the protocol did not lead back to the menu";
  ASSERT_GE(lone_byte_ms, 0) << "a lone Escape did not lead back to the menu";
  std::cout << "Escape to the menu: " << protocol_ms << " ms as CSI 27 u, " << lone_byte_ms
            << " ms as a lone Escape byte (pause " << kKeySequencePauseMs << " ms)\n";
  RecordProperty("escape_protocol_ms", std::to_string(protocol_ms));
  RecordProperty("escape_lone_byte_ms", std::to_string(lone_byte_ms));
  EXPECT_GE(lone_byte_ms, kKeySequencePauseMs) << "a lone Escape waits for the pause";
  EXPECT_LT(protocol_ms, lone_byte_ms);
}

}  // namespace
}  // namespace arcwinder
