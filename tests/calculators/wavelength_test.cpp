#include "calculators/wavelength.h"

#include <gtest/gtest.h>

#include <string>

#include "calculators/screen_expectations.h"
#include "support/scripted_session.h"

namespace arcwinder {
namespace {

using testing::ExpectShown;
using testing::ScriptedSession;

void RunWavelength(ScriptedSession& session, const std::string& answer) {
  session.backend.type(answer + "\r");
  const double speed_of_light = 300000000.0;
  WavelengthScreen(session.console, speed_of_light);
}

TEST(WavelengthScreen, OneMegahertz) {
  ScriptedSession session;
  RunWavelength(session, "1000000");
  ExpectShown(session, {{3, 28, "Wavelength Calculation"},
                        {7, 4, "Please enter the Frequency in Hertz? 1000000"},
                        {10, 31, " 1000000 Hertz"},
                        {12, 21, "Wavelength"},
                        {12, 48, "1/4 Wavelength"},
                        {13, 17, " 300 meters"},
                        {13, 47, " 75 meters"},
                        {14, 17, " 984.252 feet"},
                        {14, 47, " 246.063 feet"}});
}

TEST(WavelengthScreen, RefusedFrequencyLeavesOnlyTitleAndPrompt) {
  for (const char* answer : {"0", "-5", "abc", ""}) {
    ScriptedSession session;
    RunWavelength(session, answer);
    std::string prompt_row = "   Please enter the Frequency in Hertz? " + std::string(answer);
    while (prompt_row.back() == ' ') prompt_row.pop_back();
    EXPECT_EQ(session.screenText(),
              "3:                            Wavelength Calculation\n7: " + prompt_row + "\n")
        << answer;
  }
}

TEST(WavelengthScreen, PrintFormDecidesTheShapeOfTinyWavelengths) {
  struct Case {
    const char* frequency;
    const char* metres;
  };
  for (const Case& c : {Case{"1E12", " .0003 meters"}, Case{"1E16", " 3E-08 meters"}}) {
    ScriptedSession session;
    RunWavelength(session, c.frequency);
    const std::string metres = c.metres;
    EXPECT_EQ(session.textAt(13, 17, static_cast<int>(metres.size())), metres) << c.frequency;
  }
}

}  // namespace
}  // namespace arcwinder
