/*
 * Checks the inductance screen, a submenu of five calculations and an exit, mainly from one table
 * of worked examples. The table feeds two tests, one for results and one for refused answers, so a
 * changed entry affects both. Keys joins a menu key to its answers, while Answers builds the input
 * for a repeat, which has no menu key. The remaining tests cover the submenu, the repeat question,
 * keys without an entry and arithmetic faults.
 */
#include "calculators/induct.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculators/calculator_checks.h"
#include "calculators/screen_expectations.h"
#include "console/failure.h"

namespace arcwinder {
namespace {

using testing::Answers;
using testing::ExpectArithmeticNotice;
using testing::ExpectNotAnOptionThenSubMenu;
using testing::ExpectOtherKeysDecline;
using testing::ExpectRefusedAnswersRestart;
using testing::ExpectSubMenu;
using testing::ExpectWorkedExamples;
using testing::ExpectYesRepeats;
using testing::Keys;
using testing::WorkedExample;

// An entry holds the menu key, the answers in prompt order, and the texts expected on the screen
// as row, column and text. Prompt texts include the typed answer, so a changed answer has to be
// changed in both places. The table is a function-local static, built on the first call and handed
// out by reference afterwards.
const std::vector<WorkedExample>& WorkedExamples() {
  // Entry 1 is D^2 * N^2 / (18 * D + 40 * l) = 160000 / 472 = 338.9831. Entry 2 is its inverse,
  // fed with that result cut to 338.983, hence 99.99999 turns and not 100. Entry 3 is 1 / ((2 * pi
  // * f)^2 * C), with C in farads. Entry 4 is r^2 * N^2 / (8 * r + 11 * w) = 3600 / 46 = 78.26087.
  // Entry 5 is 2 * pi * 60 * 0.001 = .3769911.
  static const std::vector<WorkedExample> examples = {
      {'1',
       {"4", "10", "100"},
       {{2, 20, "Self Induction of a Coil - Cylindrical"},
        {6, 4, "Please enter the Diameter of the Coil - in inches? 4"},
        {7, 4, "Please enter the length of the Coil - in inches? 10"},
        {8, 4, "Please enter the Number of Turns of Coil? 100"},
        {10, 4, "The Self Induction of this coil is 338.9831 \xE6H"}}},
      {'2',
       {"338.983", "4", "10"},
       {{3, 25, "Number of Turns in Induction Coil"},
        {6, 4, "Please enter the Inductance of the Coil in Microhenries? 338.983"},
        {7, 4, "Please enter the Diameter of the Coil in Inches? 4"},
        {8, 4, "Please enter the Length of the Coil in Inches? 10"},
        {12, 4, " 99.99999 turns are needed for the Variables given."}}},
      {'3',
       {"100000", ".01"},
       {{3, 4, "Find the Inductance when the Frequency and the Capacitance are known"},
        {6, 4, "Please enter the Frequency of the Coil in Hertz? 100000"},
        {7, 4, "Please enter the Capacitance of the Coil in Microfarads? .01"},
        {12, 4, "The Inductance for Resonance = 253.3029 Microhenries"},
        {13, 34, " .253303 Millihenries"}}},
      {'4',
       {"3", "20", "2"},
       {{3, 24, "Inductance of Flat Pancake Spiral"},
        {6, 4, "Please enter the average radius in inches from the central axis"},
        {7, 4, "to the middle of the winding? 3"},
        {8, 4, "Please enter the number of turns in the Coil? 20"},
        {9, 4, "Please enter the width of the Coil in inches? 2"},
        {12, 4, "Average Radius"},
        {12, 22, "Number of Turns"},
        {12, 41, "WidthOfCoil"},
        {12, 62, "Inductance"},
        {14, 4, " 3 inches"},
        {14, 25, " 20 turns"},
        {14, 41, " 2 inches"},
        {14, 56, " 78.26087 MicroHenries"}}},
      {'5',
       {"60", "1000"},
       {{3, 25, "Inductive Reactance Calculation"},
        {6, 4, "Please enter the Frequency in Hertz? 60"},
        {7, 4, "Please enter the Inductance in Microhenries? 1000"},
        {12, 4, "The Inductive Reactance for this Coil is .3769911 Ohms"}}},
  };
  return examples;
}

TEST(InductanceScreen, SubMenuAndItsLastEntryReturnAtOnce) {
  // The key 6 leaves at once; 1 to 5 each start a calculation.
  ExpectSubMenu(InductanceScreen, '6',
                {{3, 30, "Inductance Calculations"},
                 {6, 4, "1) Self Inductance when Diameter, Length, and Number of Turns are known"},
                 {7, 4, "2) Number of Turns when Inductance, Diameter, and Length are known"},
                 {8, 4, "3) Inductance when Frequency and Capacitance are known"},
                 {9, 4, "4) Inductance of an Arkamedian Flat Spiral"},
                 {10, 4, "5) Inductive Reactance"},
                 {11, 4, "6) Goto Main Menu"},
                 {23, 20, "Please enter the Number of your selection ?"}});
}

TEST(InductanceScreen, WorkedExamplesThenDeclineLeavesForTheMainMenu) {
  ExpectWorkedExamples(InductanceScreen, WorkedExamples());
}

TEST(InductanceScreen, AnyRefusedAnswerRestartsTheScreenWithAllPromptsEmpty) {
  ExpectRefusedAnswersRestart(InductanceScreen, WorkedExamples());
}

TEST(InductanceScreen, YesInEitherCaseRepeatsTheSameCalculation) {
  // Only the frequency changes, from 60 to 120, so the reactance must double from .3769911 to
  // .7539822. The old result left on the screen would not match.
  ExpectYesRepeats(InductanceScreen, Keys('5', {"60", "1000"}), Answers({"120", "1000"}),
                   {{3, 25, "Inductive Reactance Calculation"},
                    {6, 4, "Please enter the Frequency in Hertz? 120"},
                    {12, 4, "The Inductive Reactance for this Coil is .7539822 Ohms"}});
}

TEST(InductanceScreen, AnyKeyButYesDeclines) {
  // 1 and 6 are valid in the submenu, but here they answer the repeat question and count as a no.
  ExpectOtherKeysDecline(InductanceScreen, Keys('4', {"3", "20", "2"}), {"n", "N", "\r", "1", "6"});
}

TEST(InductanceScreen, KeysWithoutAnEntryShowTheNoticeThenTheSubMenu) {
  // 0 and 7 lie just outside the entries 1 to 6; the carriage return is not among the keys tried
  // here.
  ExpectNotAnOptionThenSubMenu(InductanceScreen, {"0", "7", "9", "x", " "}, '6', 30,
                               {{3, 30, "Inductance Calculations"}});
}

TEST(InductanceScreen, AcceptedValuesBeyondSingleRangeShowANoticeThenTheQuestion) {
  // Both runs use answers above zero, so they get past the input check and fail in the
  // calculation. 1E-40 is still a nonzero single, but over a million it becomes 1E-46, below the
  // smallest single of about 1.4E-45, and the resonance formula then divides by 0.
  ExpectArithmeticNotice(InductanceScreen,
                         {
                             // 1E120 / 1.8E31 microhenries does not fit a single.
                             {Keys('1', {"1E30", "1", "1E30"}), failure::kOverflow, 12},
                             // 1E-40 microfarads is 0 farads in single precision.
                             {Keys('3', {"1", "1E-40"}), failure::kDivisionByZero, 12},
                         });
}

}  // namespace
}  // namespace arcwinder
