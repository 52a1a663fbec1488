#include "calculators/capacit.h"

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

const std::vector<WorkedExample>& WorkedExamples() {
  static const std::vector<WorkedExample> examples = {
      {'1',
       {"1", "10", ".1", "2"},
       {{3, 32, "Determine Capacitance"},
        {6, 4, "Please enter the Dielectric Constant (Air = 1)? 1"},
        {7, 4, "Please enter the Area of One Side of One Plate in Square Inches? 10"},
        {8, 4, "Please enter the Seperation of Plate Surfaces in Inches? .1"},
        {9, 4, "Please enter the Number of Plates? 2"},
        {12, 4, "This Capacitor should be rated as 44.8 Picofarads"},
        {13, 37, " .0000448 Microfarads"},
        {14, 37, " 4.48E-11 Farads"}}},
      {'2',
       {"5", "5", "20", ".3"},
       {{3, 27, "Capacitance of Leyden Jar"},
        {6, 4, "Please enter the Dielectric Constant of the Jar Material? 5"},
        {7, 4, "Please enter the Jar Radius in centimeters? 5"},
        {8, 4, "Please enter the Heigth of jar portion used in centimeters? 20"},
        {9, 4, "Please enter the the jar wall thickness in centimeters? .3"},
        {12, 4, "Dielectric Constant"},
        {12, 28, "JarRadius"},
        {12, 43, "Jar Heigth"},
        {12, 58, "Wall Thickness"},
        {14, 8, " 5 "},
        {14, 28, " 5 cm"},
        {14, 43, " 20 cm"},
        {14, 58, " .3 cm"},
        {17, 35, "Capacitance"},
        {19, 25, "    0.00104144  Microfarad"}}},
      {'3',
       {"1", "10000"},
       {{3, 32, "Find Capacitance Q Value"},
        {6, 4, "Please enter the Capacitance in Microfarads? 1"},
        {7, 4, "Please enter the potential in Volts? 10000"},
        // Nothing follows the charge.
        {12, 1, "   The Q Value of this Capacitor is 10" + std::string(80 - 38, ' ')}}},
      {'4',
       {"10000", "1"},
       {{3, 25, "Joules (watts - second) Calculation"},
        {6, 4, "Please enter the potential in Volts? 10000"},
        {7, 4, "Please enter the Capacitance in Microfarads? 1"},
        {12, 4, "The Energy stored in this Capacitor is 50 Joules"}}},
      {'5',
       {"60", "1"},
       {{3, 32, "Capacitive Reactance"},
        {6, 4, "Please enter the Frequency in Hertz? 60"},
        {7, 4, "Please enter the Capacitance in Microfarads? 1"},
        {12, 10, "Frequency"},
        {12, 35, "Capacitance"},
        {12, 63, "Reactance"},
        {14, 10, " 60 Hertz"},
        {14, 35,
         " 1 \xE6"
         "Farad"},
        {14, 60, " 2652.582 Ohms"}}},
      {'6',
       {"100000", "253.3029"},
       {{3, 4, "Find the Capacitance when the Frequency and the Inductance are known"},
        {6, 4, "Please enter the Frequency in Hertz? 100000"},
        {7, 4, "Please enter the Inductance in Microhenries? 253.3029"},
        {12, 4, "Capacitance to produce resonance =  .01 Microfarads"},
        {13, 39, " 10000 Picofarads"}}},
      {'7',
       {"10", "1"},
       {{3, 25, "Find the Capacitance of a Sphere "},
        {6, 4, "Please enter the Diameter of the Sphere in inches? 10"},
        {7, 4, "Please enter the Dielectric Constant of the Medium"},
        {8, 4, "surrounding the Sphere? 1"},
        {12, 4, "Capacitance of Sphere measuring 10 inches =  1.411111E-05 Microfarads"},
        {13, 48, " 14.11111 Picofarads"}}},
      {'8',
       {".05", "30", ".2", "2", "500"},
       {{3, 11, "Approximate the Distributed Capacitance of the Secondary Coil"},
        {6, 4, "Please enter the radius of the wire in Centimeters? .05"},
        {7, 4, "Please enter the Length of the Wire in Centimeters of one turn? 30"},
        {8, 4, "Please enter the Distance between Wires in Centimeters? .2"},
        {9, 4, "Please enter the Dielectric Constant"},
        {10, 4, "Insulation of Wire and Air In Wire Spacing Interpolated? 2"},
        {11, 4, "Please enter the number of turns? 500"},
        {13, 4, "These Variables = 2.083333E-03 microfarads"}}},
  };
  return examples;
}

TEST(CapacitanceScreen, SubMenuAndItsLastEntryReturnAtOnce) {
  ExpectSubMenu(CapacitanceScreen, '9',
                {{3, 28, "Capacitance Calculations"},
                 {6, 4, "1) Determine Capacitance by Dimensions"},
                 {7, 4, "2) Determine Capacitance of a Leyden Jar"},
                 {8, 4, "3) Find Capacitor Q value"},
                 {9, 4, "4) Find Energy in Joules(watt - second) stored in Capacitor"},
                 {10, 4, "5) Find the Capacitive Reactance of a Capacitor"},
                 {11, 4, "6) Find Capacitance when Frequency and Inductance are known"},
                 {12, 4, "7) Find the Capacitance of a Sphere"},
                 {13, 4, "8) Approximate the Capacitance of Secondary Coil"},
                 {14, 4, "9) Goto Main Menu"},
                 {23, 20, "Please enter the number of your selection ?"}});
}

TEST(CapacitanceScreen, WorkedExamplesThenDeclineLeavesForTheMainMenu) {
  ExpectWorkedExamples(CapacitanceScreen, WorkedExamples());
}

TEST(CapacitanceScreen, AnyRefusedAnswerRestartsTheScreenWithAllPromptsEmpty) {
  ExpectRefusedAnswersRestart(CapacitanceScreen, WorkedExamples());
}

TEST(CapacitanceScreen, YesInEitherCaseRepeatsTheSameCalculation) {
  ExpectYesRepeats(CapacitanceScreen, Keys('4', {"10000", "1"}), Answers({"100", "2"}),
                   {{3, 25, "Joules (watts - second) Calculation"},
                    {6, 4, "Please enter the potential in Volts? 100"},
                    {12, 4, "The Energy stored in this Capacitor is .01 Joules"}});
}

TEST(CapacitanceScreen, AnyKeyButYesDeclines) {
  ExpectOtherKeysDecline(CapacitanceScreen, Keys('3', {"1", "10000"}), {"n", "N", "\r", "1", "9"});
}

TEST(CapacitanceScreen, KeysWithoutAnEntryShowTheNoticeThenTheSubMenu) {
  ExpectNotAnOptionThenSubMenu(CapacitanceScreen, {"0", "x", " "}, '9', 30,
                               {{3, 28, "Capacitance Calculations"}});
}

// The same secondary with thicker insulation: the distributed capacitance
// grows in step with the dielectric constant.
TEST(CapacitanceScreen, SecondaryCapacitanceGrowsWithTheDielectricConstant) {
  const struct {
    std::string dielectric;
    std::string result;
  } cases[] = {
      {"1", "These Variables = 1.041667E-03 microfarads"},
      {"2", "These Variables = 2.083333E-03 microfarads"},
      {"4", "These Variables = 4.166666E-03 microfarads"},
  };
  for (const auto& each : cases) {
    ExpectWorkedExamples(
        CapacitanceScreen,
        {{'8', {".05", "30", ".2", each.dielectric, "500"}, {{13, 4, each.result}}}});
  }
}

TEST(CapacitanceScreen, AcceptedValuesBeyondSingleRangeShowANoticeThenTheQuestion) {
  ExpectArithmeticNotice(CapacitanceScreen,
                         {
                             // 0.224 * 1E30 * 1E30 picofarads does not fit a single.
                             {Keys('1', {"1", "1E30", "1", "1E30"}), failure::kOverflow, 12},
                             // 1E-40 microfarads is 0 farads in single precision.
                             {Keys('5', {"60", "1E-40"}), failure::kDivisionByZero, 12},
                         });
}

}  // namespace
}  // namespace arcwinder
