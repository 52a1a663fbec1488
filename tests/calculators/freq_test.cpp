/*
 * Drives the frequency screen through its submenu with scripted keys and checks its two
 * calculations, the restart after refused input, the repeat question and the notice after an
 * arithmetic fault. A script is one string: the menu key, then each answer closed by a carriage
 * return, then the key for the repeat question. Declining that question makes the screen function
 * return, so a normal run ends with n. Behaviour common to menu screens is checked by shared
 * helpers, which get the screen function and its keys as arguments.
 */
#include "calculators/freq.h"

#include <gtest/gtest.h>

#include <string>

#include "calculators/calculator_checks.h"
#include "calculators/screen_expectations.h"
#include "console/failure.h"
#include "support/scripted_session.h"

namespace arcwinder {
namespace {

using testing::ExpectArithmeticNotice;
using testing::ExpectNotAnOptionThenSubMenu;
using testing::ExpectOtherKeysDecline;
using testing::ExpectRefusedRunsRestart;
using testing::ExpectSubMenu;
using testing::ExpectYesRepeats;
using testing::ScreenLine;
using testing::ScriptedSession;

// These prompts end in a blank so that the typed answer can be appended to give the expected row
// text.
const std::string kWirePrompt =
    "Please enter the length of wire used in Secondary Coil in meters? ";
const std::string kInductancePrompt = "Please enter the Inductance in Millihenries? ";
const std::string kCapacitancePrompt = "Please enter the Capacitance in Microfarads? ";

TEST(FrequencyScreen, SubMenuShowsItsEntriesAndTheLastLeaves) {
  // The key 3 is the submenu's last entry, the one that leaves without a calculation.
  ExpectSubMenu(FrequencyScreen, '3',
                {{3, 28, "Frequency Calculations"},
                 {6, 4, "1) Frequency approximation when length of wire in secondary is known"},
                 {7, 4, "2) Frequency when Inductance and Capacitance is known"},
                 {8, 4, "3) Go to Main Menu"},
                 {23, 20, "Please enter the number of your selection ?"}});
}

TEST(FrequencyScreen, WireLengthGivesAQuarterWaveFrequency) {
  struct Case {
    std::string metres;
    std::string length_field;     // "###,###.####"
    std::string frequency_field;  // "###,###,###.###"
  };
  // The frequency is 75,000,000 over the length, a quarter of 300,000,000 meters per second.
  // Singles near 250 million are 16 apart, so 75,000,000 / 0.300000012 = 249,999,990 lands on
  // 249,999,984. In the last case 1234.5678 is already stored as 1234.56775, which shows both in
  // the length field and in the frequency.
  for (const Case& c : {
           Case{"75", "     75.0000", "  1,000,000.000"},
           // 0.3 is stored as 0.300000012 and the single frequency is 249999984.
           Case{"0.3", "      0.3000", "249,999,984.000"},
           Case{"1234.5678", "  1,234.5677", "     60,750.008"},
       }) {
    ScriptedSession session;
    // The 1 picks the menu entry and takes no carriage return; what follows up to the return is
    // the length.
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
  // The result is 1 / (2 * pi * sqrt(L * C)). First case: 1E-3 henries times 1E-9 farads is 1E-12,
  // its root is 1E-6, and the frequency is 159154.9 hertz.
  for (const Case& c : {
           Case{"1", "0.001", "The Frequency of this coil is 159154.9 Hertz"},
           Case{"10", "1", "The Frequency of this coil is 1591.549 Hertz"},
           Case{"2.5", ".0033", "The Frequency of this coil is 55410.64 Hertz"},
           // The picofarads are stored as a single (9999.999776 would give 15915.5).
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
  // The expected screens stop at the first prompt with no answer after it: the restart clears what
  // was typed. Zero, negative, non-numeric and empty answers are all refused. In the second
  // calculation both answers are typed even when the first is the bad one, because the refusal
  // comes after the pair has been read.
  const std::string wire_screen =
      ScreenLine(3, 30, "Frequency Calculation") +
      ScreenLine(6, 4, "Please enter the length of wire used in Secondary Coil in meters?");
  const std::string lc_screen = ScreenLine(3, 28, "Frequency Calculation") +
                                ScreenLine(6, 4, "Please enter the Inductance in Millihenries?");
  // The menu key and the answers up to the refusal.
  ExpectRefusedRunsRestart(FrequencyScreen, {
                                                {"10\r", wire_screen},
                                                {"1-5\r", wire_screen},
                                                {"1abc\r", wire_screen},
                                                {"1\r", wire_screen},
                                                {"21\r0\r", lc_screen},
                                                {"20\r0.001\r", lc_screen},
                                                {"2x\r0.001\r", lc_screen},
                                            });
}

TEST(FrequencyScreen, YesRepeatsTheSameCalculation) {
  // The first string opens with the menu key 1 and the length 75. The second is just a new length,
  // because a repeat goes straight to the prompts: 1 meter gives 75,000,000 hertz.
  ExpectYesRepeats(FrequencyScreen, "175\r", "1\r",
                   {{6, 4, kWirePrompt + "1"}, {14, 50, " 75,000,000.000"}});
  ScriptedSession session;
  // Reads as menu key 2, then 1 and 0.001, y to repeat, 10 and 1, and n to leave. The frequency
  // shown must come from the second pair.
  session.backend.type("21\r0.001\ry10\r1\rn");
  FrequencyScreen(session.console);
  ExpectShown(session, {{12, 4, "The Frequency of this coil is 1591.549 Hertz"}});
}

TEST(FrequencyScreen, DeclinedQuestionLeavesForTheMainMenu) {
  // Back on the SubMenu the screen would wait for another key and the
  // script would end.
  for (const std::string calculation : {"175\r", "21\r0.001\r"}) {
    // 2 and 3 are menu keys as well, but at the question they decline like any other key that is
    // not yes.
    ExpectOtherKeysDecline(FrequencyScreen, calculation, {"n", "N", "\r", "2", "3"});
  }
}

TEST(FrequencyScreen, OtherMenuKeysShowTheNoticeAndTheMenuAgain) {
  // 0 and 4 are the digits just outside the entries 1 to 3.
  ExpectNotAnOptionThenSubMenu(FrequencyScreen, {"0", "4", "9", "x", "\r"}, '3', 10,
                               {{3, 28, "Frequency Calculations"}, {8, 4, "3) Go to Main Menu"}});
}

TEST(FrequencyScreen, ArithmeticFaultsShowANoticeThenTheQuestion) {
  // The first script is menu key 1 and the length 1E-40; 75,000,000 over that is 7.5E47. The
  // second is menu key 2 with 1E-38 for both values, whose resonance works out near 5E41 hertz.
  // Both pass the largest single, about 3.4E38, although the answers themselves are accepted.
  ExpectArithmeticNotice(FrequencyScreen, {
                                              // A wire of 1E-40 meters: a frequency beyond the
                                              // largest single.
                                              {"11E-40\r", failure::kOverflow, 12},
                                              {"21E-38\r1E-38\r", failure::kOverflow, 12},
                                          });
}

}  // namespace
}  // namespace arcwinder
