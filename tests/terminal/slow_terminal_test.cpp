// The real program on a pseudo-terminal that takes its output late: frames
// made while the terminal has not taken the ones before are not queued, the
// newest takes their place.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "support/pty_program.h"
#include "terminal_program.h"

namespace arcwinder {
namespace {

using testing::PtyProgram;

PtyProgram::Options GraphicsMenu() {
  PtyProgram::Options options;
  options.directory = ARCWINDER_RUN_DIR;
  options.arguments = {"--display", "2", "--no-intro"};
  return options;
}

// The title picture (menu entry 20) is drawn in some hundred steps with
// short delays between them, then shown for 10 s. Drawn while the terminal
// takes nothing, its steps are held: once the terminal takes output again
// it gets the picture as it stands, in fewer bytes than the steps, and then
// nothing more until the pause is over.
TEST(SlowTerminal, FramesTheTerminalCannotTakeAreReplacedByTheNewest) {
  size_t drawn_bytes = 0;
  long drawn_writes = 0;
  {
    PtyProgram program(kProgram, GraphicsMenu());
    ASSERT_TRUE(program.waitForOutput(kMenuPrompt, 20)) << program.output();
    program.readUntilQuiet(0.3);
    const long before = program.writeCalls();
    if (before < 0) GTEST_SKIP() << "no write counts in /proc";
    program.type("20\r");
    drawn_bytes = program.readUntilQuiet(0.7).size();
    drawn_writes = program.writeCalls() - before;
  }
  ASSERT_GT(drawn_writes, 40) << "the title picture was not drawn step by step";

  PtyProgram program(kProgram, GraphicsMenu());
  ASSERT_TRUE(program.waitForOutput(kMenuPrompt, 20)) << program.output();
  program.readUntilQuiet(0.3);
  const long before = program.writeCalls();
  const size_t filler = program.fillOutputRoom();
  program.type("20\r");
  // The drawing takes about 1.5 s; the picture's pause then lasts 10 s.
  std::this_thread::sleep_for(std::chrono::seconds(3));
  const std::string after_stall = program.readUntilQuiet(0.7);
  ASSERT_GE(after_stall.size(), filler);
  const size_t sent_bytes = after_stall.size() - filler;
  const long writes = program.writeCalls() - before;
  EXPECT_GT(sent_bytes, 0u) << "nothing came once the terminal took output again";
  EXPECT_LT(writes, drawn_writes / 5) << "the held steps went out one by one";
  EXPECT_LT(sent_bytes, drawn_bytes) << "the held steps went out one by one";
  // It still answers: a key ends the picture's pause and the menu returns.
  const size_t before_key = program.output().size();
  program.type(" ");
  for (int burst = 0;
       burst < 20 && program.output().find(kMenuPrompt, before_key) == std::string::npos; ++burst) {
    program.readBurst(0.1, 1);
  }
  EXPECT_NE(program.output().find(kMenuPrompt, before_key), std::string::npos);
}

}  // namespace
}  // namespace arcwinder
