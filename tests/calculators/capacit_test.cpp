#include "calculators/capacit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculators/screen_expectations.h"
#include "console/failure.h"
#include "support/scripted_session.h"

namespace arcwinder {
namespace {

using testing::Answers;
using testing::ExpectShown;
using testing::Keys;
using testing::ScreenReturns;
using testing::ScriptedSession;
using testing::Shown;

struct Example {
  char menu_key;
  std::vector<std::string> answers;
  std::vector<Shown> shown;
};

const std::vector<Example>& WorkedExamples() {
  static const std::vector<Example> examples = {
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
        {13, 4, "These Variables = 5.208333E-04 microfarads"}}},
  };
  return examples;
}

TEST(CapacitanceScreen, SubMenuAndItsLastEntryReturnAtOnce) {
  ScriptedSession session;
  ASSERT_TRUE(ScreenReturns(session, CapacitanceScreen, "9"));
  EXPECT_EQ(session.backend.keysLeft(), 0u);
  ExpectShown(session,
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
               {23, 20, "Please enter the number of your selection ?"}},
              "submenu");
}

TEST(CapacitanceScreen, WorkedExamplesThenDeclineLeavesForTheMainMenu) {
  for (const Example& example : WorkedExamples()) {
    ScriptedSession session;
    // Returning at all shows that the declined question did not lead back to
    // the SubMenu, which would wait for another key.
    ASSERT_TRUE(
        ScreenReturns(session, CapacitanceScreen, Keys(example.menu_key, example.answers) + "n"))
        << "calculation " << example.menu_key << "\n"
        << session.screenText();
    ExpectShown(session, example.shown, std::string("calculation ") + example.menu_key);
    EXPECT_EQ(session.textAt(23, 16, 47), "Do you want to do another Calculation - y / N ?");
  }
}

TEST(CapacitanceScreen, AnyRefusedAnswerRestartsTheScreenWithAllPromptsEmpty) {
  const std::vector<std::string> refused = {"0", "abc", "-1", ""};
  int variant = 0;
  for (const Example& example : WorkedExamples()) {
    ScriptedSession fresh;
    ASSERT_FALSE(ScreenReturns(fresh, CapacitanceScreen, std::string(1, example.menu_key)));
    for (size_t i = 0; i < example.answers.size(); ++i) {
      std::vector<std::string> answers = example.answers;
      answers[i] = refused[variant++ % refused.size()];
      ScriptedSession session;
      ASSERT_FALSE(ScreenReturns(session, CapacitanceScreen, Keys(example.menu_key, answers)));
      EXPECT_EQ(session.screenText(), fresh.screenText())
          << "calculation " << example.menu_key << ", answer " << i + 1 << " \"" << answers[i]
          << "\"";
    }
  }
}

TEST(CapacitanceScreen, YesInEitherCaseRepeatsTheSameCalculation) {
  for (const char* yes : {"y", "Y"}) {
    ScriptedSession session;
    ASSERT_TRUE(ScreenReturns(session, CapacitanceScreen,
                              Keys('4', {"10000", "1"}) + yes + Answers({"100", "2"}) + "n"))
        << yes;
    ExpectShown(session,
                {{3, 25, "Joules (watts - second) Calculation"},
                 {6, 4, "Please enter the potential in Volts? 100"},
                 {12, 4, "The Energy stored in this Capacitor is .01 Joules"}},
                yes);
  }
}

TEST(CapacitanceScreen, AnyKeyButYesDeclines) {
  for (const char* no : {"n", "N", "\r", "1", "9"}) {
    ScriptedSession session;
    EXPECT_TRUE(ScreenReturns(session, CapacitanceScreen, Keys('3', {"1", "10000"}) + no)) << no;
    EXPECT_EQ(session.backend.keysLeft(), 0u) << no;
  }
}

TEST(CapacitanceScreen, KeysWithoutAnEntryShowTheNoticeThenTheSubMenu) {
  for (const char* key : {"0", "x", " "}) {
    ScriptedSession session;
    bool notice_shown = false;
    session.backend.onPresent([&](const DisplayModel&) {
      notice_shown |= session.textAt(15, 22, 34) == "That is not an option at this time";
    });
    session.backend.typeAt(0, key);
    session.backend.typeAt(30, "9");
    ASSERT_TRUE(ScreenReturns(session, CapacitanceScreen, ""));
    EXPECT_TRUE(notice_shown) << key;
    EXPECT_EQ(session.textAt(3, 28, 24), "Capacitance Calculations") << key;
    EXPECT_DOUBLE_EQ(session.backend.now(), 30) << key;
  }
}

TEST(CapacitanceScreen, AcceptedValuesBeyondSingleRangeGoToTheErrorTrap) {
  struct Case {
    char menu_key;
    std::vector<std::string> answers;
    int error_number;
  };
  for (const Case& c : {
           // 0.224 * 1E30 * 1E30 picofarads does not fit a single.
           Case{'1', {"1", "1E30", "1", "1E30"}, failure::kOverflow},
           // 1E-40 microfarads is 0 farads in single precision.
           Case{'5', {"60", "1E-40"}, failure::kDivisionByZero},
       }) {
    ScriptedSession session;
    session.backend.type(Keys(c.menu_key, c.answers));
    try {
      CapacitanceScreen(session.console);
      ADD_FAILURE() << "calculation " << c.menu_key << " returned";
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.error_number, c.error_number) << "calculation " << c.menu_key;
    }
  }
}

}  // namespace
}  // namespace arcwinder
