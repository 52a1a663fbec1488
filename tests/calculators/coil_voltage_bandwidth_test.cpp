/*
 * Runs the coil voltage and bandwidth screens from typed answers and compares whole rows of the
 * resulting screen. Each test queues its answers in a ScriptedSession before it calls the screen
 * function, which reads them in prompt order and returns once the result is drawn. The voltage
 * cases follow the gap voltage times the square root of primary over secondary capacitance, and
 * the bandwidth cases follow frequency over Q. A result beyond single precision leaves the voltage
 * screen as a Failure.
 */
#include <gtest/gtest.h>

#include <string>

#include "calculators/bndwidth.h"
#include "calculators/coilvolt.h"
#include "calculators/screen_expectations.h"
#include "console/failure.h"
#include "support/scripted_session.h"

namespace arcwinder {
namespace {

using testing::ScriptedSession;
using testing::TypeAnswers;

TEST(CoilVoltageScreen, ShowsItsTextsAndPrompts) {
  ScriptedSession session;
  TypeAnswers(session, {"0.01", "10000", "0.00001"});
  CoilVoltageScreen(session.console);
  EXPECT_EQ(session.rowText(3), std::string(24, ' ') + "\xF7 Tesla Coil Voltage Calculation");
  // The literal is split because F is a hex digit: written in one piece, the escape \xE6 would
  // take the F in as well.
  EXPECT_EQ(session.rowText(6),
            "   NOTE: Please make Capacitance values in \xE6"
            "F");
  EXPECT_EQ(session.rowText(8), "   Please enter the Primary Circuits Capacitance Value? 0.01");
  EXPECT_EQ(session.rowText(9), "   Please enter the Primary Circuits Spark Gap Voltage? 10000");
  EXPECT_EQ(session.rowText(10),
            "   Please enter the Secondary Circuits Capacitance Value? 0.00001");
}

// The voltage stands right-aligned in the 15 columns of "###,###,###,###"
// from column 51, "Volts" at column 67.
TEST(CoilVoltageScreen, VoltageThroughItsPicture) {
  struct Case {
    const char* primary_uf;
    const char* gap_volts;
    const char* secondary_uf;
    const char* field;
  };
  // First case: 0.01 / 0.00001 is 1000, whose square root is 31.62278, times 10000 volts gives
  // 316227.8, shown rounded to a whole number.
  for (const Case& c : {
           Case{"0.01", "10000", "0.00001", "        316,228"},  // 316227.8 volts
           Case{"0.5", "12000", "0.5", "         12,000"},       // equal capacitances
           Case{"0.02", "15000", "0.00002", "        474,342"},  // 474341.7 volts
       }) {
    ScriptedSession session;
    TypeAnswers(session, {c.primary_uf, c.gap_volts, c.secondary_uf});
    CoilVoltageScreen(session.console);
    EXPECT_EQ(session.rowText(12), "   The approximate Voltage for this Tesla Coil is:" +
                                       std::string(c.field) + " Volts")
        << session.screenText();
  }
}

// Voltages too wide for the picture: "%" and every digit for up to four
// columns more, "%" and the exponent form beyond; the unit follows the field.
TEST(CoilVoltageScreen, VoltageTooWideForItsPictureKeepsItsDigits) {
  struct Case {
    const char* gap_volts;
    const char* shown;
  };
  // Both capacitances are 1, so the voltage equals the gap voltage as stored in a single. With its
  // commas 1E13 needs 17 columns and 1E15 needs 19, the widest that still shows every digit; 1E16
  // would need 22 and takes the exponent form.
  for (const Case& c : {
           Case{"1E13", "%9,999,999,827,968 Volts"},  // the single nearest 1E13
           Case{"1E15", "%999,999,986,991,104 Volts"},
           Case{"1E16", "% 10000000272564E+03 Volts"},  // 10000000272564224
       }) {
    ScriptedSession session;
    TypeAnswers(session, {"1", c.gap_volts, "1"});
    CoilVoltageScreen(session.console);
    EXPECT_EQ(session.rowText(12),
              "   The approximate Voltage for this Tesla Coil is:" + std::string(c.shown))
        << session.screenText();
  }
}

TEST(CoilVoltageScreen, VoltageBeyondSinglePrecisionIsAnOverflow) {
  ScriptedSession session;
  // The voltage would be 1E30 * sqrt(1E30 / 1) = 1E45, while the largest single is about 3.4E38.
  TypeAnswers(session, {"1E30", "1E30", "1"});
  try {
    CoilVoltageScreen(session.console);
    // Reached when the screen returns normally, so a missing failure cannot pass unnoticed.
    FAIL() << "no failure";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.error_number, failure::kOverflow);
  }
}

TEST(BandwidthScreen, BandwidthInHertz) {
  struct Case {
    const char* frequency;
    const char* q;
    const char* bandwidth;
  };
  // 250000 / 3 is 83333.333, but the nearest single is 83333.3359, which seven digits show as
  // 83333.34. The blanks around each number belong to its printed form: one in the place of a
  // sign, one after it.
  for (const Case& c : {Case{"100000", "200", " 500 "}, Case{"250000", "3", " 83333.34 "}}) {
    ScriptedSession session;
    TypeAnswers(session, {c.frequency, c.q});
    BandwidthScreen(session.console);
    EXPECT_EQ(session.rowText(3), std::string(24, ' ') + "Bandwidth Calculation");
    EXPECT_EQ(session.rowText(6),
              "   Please enter the Frequency of the Circuit? " + std::string(c.frequency));
    EXPECT_EQ(session.rowText(7), "   Please enter the Circiut Q value? " + std::string(c.q));
    EXPECT_EQ(session.rowText(12),
              "   The Bandwidth for this Circuit is" + std::string(c.bandwidth) + "Hertz")
        << session.screenText();
  }
}

}  // namespace
}  // namespace arcwinder
