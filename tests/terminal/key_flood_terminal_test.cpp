// The real program on a pseudo-terminal fed keys far faster than it takes
// them: the keys kept waiting are bounded, so its memory holds still, the
// bell tells of the keys dropped, and it goes on answering afterwards.

#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "support/pty_program.h"
#include "terminal_program.h"

namespace arcwinder {
namespace {

using testing::PtyProgram;

// The sanitizer build's program keeps freed memory resident in its own
// allocator, and takes minutes over the flood: its figures say nothing here.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// The title picture (menu entry 20) is drawn in steps with short delays
// between them, which take no key: four million keys typed meanwhile (that
// the menu afterwards ignores, no selection starting with x) would, kept all,
// take megabytes.
TEST(KeyFlood, KeysComingFasterThanTheProgramTakesThemHoldItsMemoryStill) {
  if (kSanitized) GTEST_SKIP() << "the sanitizer's allocator keeps what is freed";
  PtyProgram::Options options;
  options.directory = ARCWINDER_RUN_DIR;
  options.arguments = {"--display", "2", "--no-intro"};
  PtyProgram program(kProgram, options);
  ASSERT_TRUE(program.waitForOutput(kMenuPrompt, 20)) << program.output();
  program.readUntilQuiet(0.3);
  const long resident_before = program.peakResidentBytes();
  if (resident_before < 0) GTEST_SKIP() << "no memory figures in /proc";

  const size_t before_flood = program.output().size();
  program.type("20\r");
  program.type(std::string(4'000'000, 'x'));
  const long resident_after = program.peakResidentBytes();
  std::cout << "resident " << resident_before << " bytes before the flood, at most "
            << resident_after << " during it\n";
  constexpr long kAllowedGrowth = 1024 * 1024;
  EXPECT_LE(resident_after, resident_before + kAllowedGrowth)
      << "resident " << resident_before << " bytes before the flood, at most " << resident_after
      << " during it";
  program.readUntilQuiet(0.5, 60);
  EXPECT_NE(program.output().find('\a', before_flood), std::string::npos)
      << "no bell for the keys dropped";

  // It still answers: the help pages come up for H.
  const size_t before_help = program.output().size();
  program.type("H\r");
  EXPECT_TRUE(program.waitForOutput("Global Help Menu", 20, before_help))
      << program.output().substr(before_help);
}

}  // namespace
}  // namespace arcwinder
