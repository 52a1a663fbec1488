#include <gtest/gtest.h>

#include <new>

#include "program_session.h"
#include "shell/program.h"

namespace arcwinder::testing {
namespace {

using OutOfMemoryTest = ProgramTest;

// An allocation that fails anywhere in the program ends in the error screen
// with error 7, as any other failure does, instead of aborting.
TEST_F(OutOfMemoryTest, AnAllocationFailureShowsErrorSeven) {
  useSetting("2\r\n");
  int presents = 0;
  session.backend.onPresent([&presents](const DisplayModel&) {
    if (++presents == 1) throw std::bad_alloc();
  });
  RunProgramOn(session.console);
  EXPECT_EQ(session.rowText(11), std::string(28, ' ') + "Out of memory") << session.screenText();
  EXPECT_EQ(session.textAt(19, 30, 22), "Please Restart Program");
  EXPECT_EQ(session.backend.bellCount(), 1);
  EXPECT_GT(presents, 1) << "the error screen was shown";
}

}  // namespace
}  // namespace arcwinder::testing
