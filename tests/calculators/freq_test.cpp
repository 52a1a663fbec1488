#include "calculators/freq.h"

#include <gtest/gtest.h>

#include <string>

#include "calculators/screen_expectations.h"
#include "console/failure.h"
#include "support/scripted_session.h"

namespace arcwinder {
namespace {

using testing::FailureRaisedBy;
using testing::ScreenLine;
using testing::ScriptedSession;
using testing::Shown;

const std::string kWirePrompt =
    "Please enter the length of wire used in Secondary Coil in meters? ";
const std::string kInductancePrompt = "Please enter the Inductance in Millihenries? ";
const std::string kCapacitancePrompt = "Please enter the Capacitance in Microfarads? ";

TEST(FrequencyScreen, SubMenuShowsItsEntriesAndTheLastLeaves) {
  ScriptedSession session;
  session.backend.type("3");
  FrequencyScreen(session.console);
  ExpectShown(session,
              {{3, 28, "Frequency Calculations"},
               {6, 4, "1) Frequency approximation when length of wire in secondary is known"},
               {7, 4, "2) Frequency when Inductance and Capacitance is known"},
               {8, 4, "3) Go to Main Menu"},
               {23, 20, "Please enter the number of your selection ?"}});
  EXPECT_EQ(session.backend.keysLeft(), 0u);
}

TEST(FrequencyScreen, WireLengthGivesAQuarterWaveFrequency) {
  struct Case {
    std::string metres;
    std::string length_field;     // "###,###.####"
    std::string frequency_field;  // "###,###,###.###"
  };
  for (const Case& c : {
           Case{"75", "     75.0000", "  1,000,000.000"},
           // 0.3 is stored as 0.300000012 and the single frequency is 249999984.
           Case{"0.3", "      0.3000", "249,999,984.000"},
           Case{"1234.5678", "  1,234.5677", "     60,750.008"},
       }) {
    ScriptedSession session;
    session.backend.type("1" + c.metres + "\rn");
    FrequencyScreen(session.console);
    ExpectShown(session,
                {{3, 30, "Frequency Calculation"},
                 {6, 4, kWirePrompt + c.metres},
                 {12, 12, "Length of wire in meters"},
                 {12, 50, "Frequency in Hertz"},
                 {14, 16, c.length_field},
                 {14, 50, c.frequency_field},
                 {23, 16, "Do you want to do another Calculation - y / N ?"}},
                c.metres);
  }
}

TEST(FrequencyScreen, InductanceAndCapacitanceGiveTheResonantFrequency) {
  struct Case {
    std::string millihenries;
    std::string microfarads;
    std::string result;
  };
  for (const Case& c : {
           Case{"1", "0.001", "The Frequency of this coil is 159154.9 Hertz"},
           Case{"10", "1", "The Frequency of this coil is 1591.549 Hertz"},
           Case{"2.5", ".0033", "The Frequency of this coil is 55410.64 Hertz"},
           // The picofarads are stored as a single (10000.000475 would give 15915.5).
           Case{"10", ".01", "The Frequency of this coil is 15915.49 Hertz"},
       }) {
    ScriptedSession session;
    session.backend.type("2" + c.millihenries + "\r" + c.microfarads + "\rn");
    FrequencyScreen(session.console);
    ExpectShown(session,
                {{3, 28, "Frequency Calculation"},
                 {6, 4, kInductancePrompt + c.millihenries},
                 {7, 4, kCapacitancePrompt + c.microfarads},
                 {12, 4, c.result},
                 {23, 16, "Do you want to do another Calculation - y / N ?"}},
                c.millihenries + " mH, " + c.microfarads + " uF");
  }
}

TEST(FrequencyScreen, RefusedAnswerStartsTheScreenAgainWithoutAMessage) {
  struct Case {
    std::string keys;  // the menu key and the answers up to the refusal
    std::string screen;
  };
  const std::string wire_screen =
      ScreenLine(3, 30, "Frequency Calculation") +
      ScreenLine(6, 4, "Please enter the length of wire used in Secondary Coil in meters?");
  const std::string lc_screen = ScreenLine(3, 28, "Frequency Calculation") +
                                ScreenLine(6, 4, "Please enter the Inductance in Millihenries?");
  for (const Case& c : {
           Case{"10\r", wire_screen},
           Case{"1-5\r", wire_screen},
           Case{"1abc\r", wire_screen},
           Case{"1\r", wire_screen},
           Case{"21\r0\r", lc_screen},
           Case{"20\r0.001\r", lc_screen},
           Case{"2x\r0.001\r", lc_screen},
       }) {
    ScriptedSession session;
    session.backend.type(c.keys);
    EXPECT_THROW(FrequencyScreen(session.console), ScriptEnded);
    EXPECT_EQ(session.screenText(), c.screen) << c.keys;
  }
}

TEST(FrequencyScreen, YesRepeatsTheSameCalculation) {
  for (const std::string yes : {"y", "Y"}) {
    ScriptedSession session;
    session.backend.type("175\r" + yes + "1\rn");
    FrequencyScreen(session.console);
    ExpectShown(session, {{6, 4, kWirePrompt + "1"}, {14, 50, " 75,000,000.000"}}, yes);
    EXPECT_EQ(session.backend.keysLeft(), 0u);
  }
  ScriptedSession session;
  session.backend.type("21\r0.001\ry10\r1\rn");
  FrequencyScreen(session.console);
  ExpectShown(session, {{12, 4, "The Frequency of this coil is 1591.549 Hertz"}});
}

TEST(FrequencyScreen, DeclinedQuestionLeavesForTheMainMenu) {
  // Back on the SubMenu the screen would wait for another key and the
  // script would end.
  for (const std::string no : {"n", "N", "\r", "2", "3"}) {
    for (const std::string calculation : {"175\r", "21\r0.001\r"}) {
      ScriptedSession session;
      session.backend.type(calculation + no);
      EXPECT_NO_THROW(FrequencyScreen(session.console)) << calculation << " then " << no;
      EXPECT_EQ(session.textAt(23, 16, 47), "Do you want to do another Calculation - y / N ?");
    }
  }
}

TEST(FrequencyScreen, OtherMenuKeysShowTheNoticeAndTheMenuAgain) {
  for (const std::string key : {"0", "4", "9", "x", "\r"}) {
    ScriptedSession session;
    bool noticed = false;
    WatchFor(session, 15, 22, "That is not an option at this time", noticed);
    session.backend.type(key);
    session.backend.typeAt(10, "3");
    FrequencyScreen(session.console);
    EXPECT_TRUE(noticed) << key;
    ExpectShown(session, {{3, 28, "Frequency Calculations"}, {8, 4, "3) Go to Main Menu"}}, key);
    EXPECT_DOUBLE_EQ(session.backend.now(), 10);
  }
}

TEST(FrequencyScreen, ArithmeticFaultsGoToTheErrorTrap) {
  struct Case {
    std::string keys;
    int failure_number;
  };
  for (const Case& c : {
           // A wire of 1E-40 meters: a frequency beyond the largest single.
           Case{"11E-40\r", failure::kOverflow},
           Case{"21E-38\r1E-38\r", failure::kOverflow},
       }) {
    ScriptedSession session;
    session.backend.type(c.keys);
    EXPECT_EQ(FailureRaisedBy(session, FrequencyScreen), c.failure_number) << c.keys;
  }
}

}  // namespace
}  // namespace arcwinder
