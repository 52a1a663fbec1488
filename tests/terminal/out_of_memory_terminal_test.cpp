// The real program on a pseudo-terminal with too little address space
// (RLIMIT_AS) to reach its menu: it ends with the error screen for "Out of
// memory" where that can still be drawn, always with the terminal given
// back, one line on standard error and status 1, never by
// std::terminate or a crash.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "support/pty_program.h"
#include "support/text_pattern.h"
#include "terminal_program.h"

namespace arcwinder {
namespace {

using testing::PtyProgram;
using Clock = std::chrono::steady_clock;

const std::string kErrorScreenLine = "Please Restart Program";
const std::string kOutOfMemoryLine = "arcwinder: Out of memory (error 7)\n";

// The menu shows its clock once it is drawn and waits for a selection.
bool ShowsTheMenu(const PtyProgram& program) {
  static const testing::TextPattern time_of_day("[0-2][0-9]:[0-5][0-9]:[0-5][0-9]");
  return time_of_day.foundIn(program.output());
}

PtyProgram::Options Started(const char* setting, int rows, long address_space_bytes = 0) {
  PtyProgram::Options options;
  options.directory = ARCWINDER_RUN_DIR;
  options.arguments = {"--display", setting, "--no-intro"};
  options.rows = rows;
  options.address_space_bytes = address_space_bytes;
  return options;
}

struct MemoryCase {
  const char* name;
  const char* setting;
  int rows;
};

void PrintTo(const MemoryCase& memory, std::ostream* out) {
  *out << "display setting " << memory.setting << ", " << memory.rows << " rows";
}

class OutOfMemoryInTerminal : public ::testing::TestWithParam<MemoryCase> {};

// The program's address space at its menu is measured first; then it runs
// at once under a range of limits below that, so that allocations fail at
// every stage from the first screen on: each run ends with status 1 and the
// line on standard error (or reaches the menu after all), its terminal's
// settings as they were, and where the failure leaves room for it, the error
// screen shows.
TEST_P(OutOfMemoryInTerminal, EveryLimitEndsWithTheTerminalRestoredAndStatusOne) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer reserves more address space than any limit allows";
#endif
  const MemoryCase& test = GetParam();
  long peak_bytes = -1;
  {
    PtyProgram measured(kProgram, Started(test.setting, test.rows));
    const auto give_up = Clock::now() + std::chrono::seconds(20);
    while (!ShowsTheMenu(measured) && Clock::now() < give_up) measured.readBurst(0.05, 0.5);
    ASSERT_TRUE(ShowsTheMenu(measured)) << measured.output();
    peak_bytes = measured.peakAddressSpaceBytes();
    measured.signal(SIGTERM);
    ASSERT_TRUE(measured.waitForExit(5).has_value());
  }
  if (peak_bytes <= 0) GTEST_SKIP() << "no VmPeak in /proc";

  constexpr int kRuns = 24;
  constexpr long kStepBytes = 25 * 1024;
  std::vector<std::unique_ptr<PtyProgram>> runs;
  std::vector<long> limits;
  for (int k = 0; k < kRuns; ++k) {
    limits.push_back(peak_bytes - k * kStepBytes);
    runs.push_back(
        std::make_unique<PtyProgram>(kProgram, Started(test.setting, test.rows, limits[k])));
  }
  std::vector<std::optional<int>> statuses(kRuns);
  std::vector<bool> reached_menu(kRuns, false);
  const auto give_up = Clock::now() + std::chrono::seconds(30);
  for (int left = kRuns; left > 0 && Clock::now() < give_up;) {
    left = 0;
    for (int k = 0; k < kRuns; ++k) {
      if (statuses[k]) continue;
      PtyProgram& run = *runs[k];
      run.readBurst(0.01, 0.01);
      if (!reached_menu[k] && ShowsTheMenu(run)) {
        reached_menu[k] = true;
        run.signal(SIGTERM);
      }
      statuses[k] = run.waitForExit(0);
      if (!statuses[k]) ++left;
    }
  }

  int error_screens = 0;
  int out_of_memory = 0;
  for (int k = 0; k < kRuns; ++k) {
    PtyProgram& run = *runs[k];
    const std::string limit = std::to_string(limits[k] / 1024) + " KiB";
    ASSERT_TRUE(statuses[k].has_value()) << limit << ": still running";
    const int status = *statuses[k];
    EXPECT_EQ(run.settings().c_lflag, run.settingsAtStart().c_lflag) << limit;
    EXPECT_EQ(run.settings().c_iflag, run.settingsAtStart().c_iflag) << limit;
    EXPECT_EQ(run.settings().c_oflag, run.settingsAtStart().c_oflag) << limit;
    if (reached_menu[k]) {
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << limit << ": " << status;
      continue;
    }
    const std::string said = run.standardError();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1)
        << limit << ": status " << status << ", " << said;
    EXPECT_EQ(said, kOutOfMemoryLine) << limit;
    ++out_of_memory;
    if (run.output().find(kErrorScreenLine) != std::string::npos) ++error_screens;
  }
  EXPECT_GT(out_of_memory, 0) << "no limit was tight enough";
  EXPECT_GT(error_screens, 0) << "the error screen never showed";
}

INSTANTIATE_TEST_SUITE_P(Presentations, OutOfMemoryInTerminal,
                         ::testing::Values(MemoryCase{"TextMenu", "9", 43},
                                           MemoryCase{"GraphicsMenu", "2", 25}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace arcwinder
