/*
 * Checks the three screens that relate wire, turns and coil size: coil length from wire length,
 * wire length from coil length, and turns for a quarter wave. Each test types its answers into a
 * ScriptedSession, runs the screen to its end and then compares rows, or text at a given row and
 * column. The expected figures carry seven digits, so they also hold the single-precision rounding
 * and the order of the steps in place. A zero pitch has its own test, because the wire length
 * screen divides by it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculators/lofcoil.h"
#include "calculators/lofwiren.h"
#include "calculators/screen_expectations.h"
#include "calculators/turns.h"
#include "console/failure.h"
#include "support/scripted_session.h"

namespace arcwinder {
namespace {

using testing::ExpectShown;
using testing::ScriptedSession;
using testing::Shown;
using testing::TypeAnswers;

TEST(CoilLengthScreen, ShowsItsTextsAndPrompts) {
  ScriptedSession session;
  TypeAnswers(session, {"4", "0.02", "0", "100"});
  // The screen takes its answers in this order: coil diameter, wire diameter, spacing, wire
  // length.
  CoilLengthScreen(session.console);
  EXPECT_EQ(session.rowText(3), std::string(24, ' ') + "Find the Length of Secondary Coil");
  EXPECT_EQ(session.rowText(6), "   Please enter the Diameter of the Coil in inches? 4");
  EXPECT_EQ(session.rowText(7),
            "   Please enter the Diameter of the Wire (+ Insulation) in Inches? 0.02");
  EXPECT_EQ(session.rowText(8), "   Please enter the Spacing Between Turns in Inches? 0");
  EXPECT_EQ(session.rowText(9), "   Please enter the Length of Wire used in Meters? 100");
}

// The four lengths stand in one column: the first label ends at column 41.
TEST(CoilLengthScreen, LengthInFourUnits) {
  struct Case {
    std::vector<std::string> answers;  // D, d, s, W
    std::vector<Shown> shown;
  };
  // Turns are the wire length over pi * D, without the wire's own diameter. In the first case 100
  // meters are 3937.008 inches, over pi * 4 that is 313.2971 turns, and times the pitch d + s =
  // 0.02 it is 6.265943 inches. The second case has the same pitch as 0.05 - 0.03, and rounding in
  // single precision moves the last digit to 6.265944.
  const Case cases[] = {
      // 313.2971 turns, close wound.
      {{"4", "0.02", "0", "100"},
       {{12, 4, "The Length that this Coil will need is 6.265943 inches"},
        {13, 42, " .5221619 Feet"},
        {14, 42, " 15.91549 Centimeters"},
        {15, 42, " .159155 Meters"}}},
      // A negative spacing is accepted.
      {{"4", "0.05", "-0.03", "100"},
       {{12, 4, "The Length that this Coil will need is 6.265944 inches"},
        {13, 42, " .522162 Feet"},
        {14, 42, " 15.9155 Centimeters"},
        {15, 42, " .159155 Meters"}}},
      {{"6", "0.0253", "0.01", "300"},
       {{12, 4, "The Length that this Coil will need is 22.11878 inches"},
        {13, 42, " 1.843232 Feet"},
        {14, 42, " 56.1817 Centimeters"},
        {15, 42, " .561817 Meters"}}},
  };
  for (const Case& c : cases) {
    ScriptedSession session;
    TypeAnswers(session, c.answers);
    CoilLengthScreen(session.console);
    // The rows below the first begin at column 42 with the blank that stands for a plus sign, so
    // the digits line up under those of the inches.
    ExpectShown(session, c.shown);
  }
}

TEST(WireLengthScreen, ShowsItsTextsAndPrompts) {
  ScriptedSession session;
  TypeAnswers(session, {"4", "0.02", "0", "10"});
  WireLengthScreen(session.console);
  EXPECT_EQ(session.rowText(3),
            std::string(14, ' ') + "Find the Length of Wire Needed to Wrap Secondary (Coil)");
  EXPECT_EQ(session.rowText(6), "   Please enter the Diameter of the Coil in inches? 4");
  EXPECT_EQ(session.rowText(7),
            "   Please enter the Diameter of the Wire (+ Insulation) in Inches? 0.02");
  EXPECT_EQ(session.rowText(8), "   Please enter the Spacing Between turns in inches? 0");
  EXPECT_EQ(session.rowText(9), "   Please enter the Length of the Coil in inches? 10");
}

// The four lengths stand in one column: the first label ends at column 46.
TEST(WireLengthScreen, WireLengthInFourUnits) {
  struct Case {
    std::vector<std::string> answers;  // D, d, s, Lc
    std::vector<Shown> shown;
  };
  // Turns are the coil length over the pitch d + s. First case: 10 / 0.02 is 500 turns of pi *
  // 4.02 = 12.6292 inches, 6314.602 in all. The second also has 500 turns, but its thicker wire
  // makes each one pi * 4.05 inches. The label ends in a blank of its own, so two blanks stand
  // before the number in inches.
  const Case cases[] = {
      // One turn is measured round the centre of the wire: pi * (D + d).
      {{"4", "0.02", "0", "10"},
       {{14, 4, "Length of wire needed to make this Coil is  6314.602 inches"},
        {15, 47, " 526.2168 Feet"},
        {16, 47, " 16039.09 Centimeters"},
        {17, 47, " 160.3909 Meters"}}},
      {{"4", "0.05", "-0.03", "10"},
       {{14, 4, "Length of wire needed to make this Coil is  6361.725 inches"},
        {15, 47, " 530.1437 Feet"},
        {16, 47, " 16158.78 Centimeters"},
        {17, 47, " 161.5878 Meters"}}},
      {{"6", "0.0253", "0.01", "20"},
       {{14, 4, "Length of wire needed to make this Coil is  10724.67 inches"},
        {15, 47, " 893.7224 Feet"},
        {16, 47, " 27240.66 Centimeters"},
        {17, 47, " 272.4066 Meters"}}},
  };
  for (const Case& c : cases) {
    ScriptedSession session;
    TypeAnswers(session, c.answers);
    WireLengthScreen(session.console);
    ExpectShown(session, c.shown);
  }
}

TEST(WireLengthScreen, SpacingThatCancelsTheWireIsADivisionByZero) {
  ScriptedSession session;
  // The pitch is 0.02 - 0.02 = 0, and the number of turns would be 10 / 0. Negative spacing as
  // such is accepted; it is the zero sum that fails.
  TypeAnswers(session, {"4", "0.02", "-0.02", "10"});
  try {
    WireLengthScreen(session.console);
    // Without this line a screen that returned normally would pass the test.
    FAIL() << "no failure";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.error_number, failure::kDivisionByZero);
  }
}

TEST(QuarterWaveTurnsScreen, TurnsWithTheirFraction) {
  struct Case {
    std::string quarter_wave_meters;
    std::string form_inches;
    std::string turns;
  };
  // Turns are the quarter wave in inches over pi times the form diameter: 75 meters are 2952.756
  // inches, and over pi * 4 = 12.56637 that gives 234.9729. The fraction is kept, not rounded to
  // whole turns.
  for (const Case& c : {Case{"75", "4", " 234.9729 "}, Case{"120", "6.5", " 231.3579 "}}) {
    ScriptedSession session;
    TypeAnswers(session, {c.quarter_wave_meters, c.form_inches});
    QuarterWaveTurnsScreen(session.console);
    EXPECT_EQ(session.rowText(3),
              std::string(19, ' ') + "Number of turns to make 1 / 4 WaveLength");
    EXPECT_EQ(session.rowText(6),
              "   Please enter 1 / 4 WaveLength in Meters? " + c.quarter_wave_meters);
    EXPECT_EQ(session.rowText(7),
              "   Please enter the Diameter of the Coil Form - in inches? " + c.form_inches);
    EXPECT_EQ(session.rowText(12),
              "   The Number of turns to make 1 / 4 WaveLength =" + c.turns + "turns")
        << session.screenText();
  }
}

}  // namespace
}  // namespace arcwinder
