#include "calculators/induct.h"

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
  ScriptedSession session;
  ASSERT_TRUE(ScreenReturns(session, InductanceScreen, "6"));
  EXPECT_EQ(session.backend.keysLeft(), 0u);
  ExpectShown(session,
              {{3, 30, "Inductance Calculations"},
               {6, 4, "1) Self Inductance when Diameter, Length, and Number of Turns are known"},
               {7, 4, "2) Number of Turns when Inductance, Diameter, and Length are known"},
               {8, 4, "3) Inductance when Frequency and Capacitance are known"},
               {9, 4, "4) Inductance of an Arkamedian Flat Spiral"},
               {10, 4, "5) Inductive Reactance"},
               {11, 4, "6) Goto Main Menu"},
               {23, 20, "Please enter the Number of your selection ?"}},
              "submenu");
}

TEST(InductanceScreen, WorkedExamplesThenDeclineLeavesForTheMainMenu) {
  for (const Example& example : WorkedExamples()) {
    ScriptedSession session;
    // Returning at all shows that the declined question did not lead back to
    // the SubMenu, which would wait for another key.
    ASSERT_TRUE(
        ScreenReturns(session, InductanceScreen, Keys(example.menu_key, example.answers) + "n"))
        << "calculation " << example.menu_key << "\n"
        << session.screenText();
    ExpectShown(session, example.shown, std::string("calculation ") + example.menu_key);
    EXPECT_EQ(session.textAt(23, 16, 47), "Do you want to do another Calculation - y / N ?");
  }
}

TEST(InductanceScreen, AnyRefusedAnswerRestartsTheScreenWithAllPromptsEmpty) {
  const std::vector<std::string> refused = {"0", "abc", "-1", ""};
  int variant = 0;
  for (const Example& example : WorkedExamples()) {
    ScriptedSession fresh;
    ASSERT_FALSE(ScreenReturns(fresh, InductanceScreen, std::string(1, example.menu_key)));
    for (size_t i = 0; i < example.answers.size(); ++i) {
      std::vector<std::string> answers = example.answers;
      answers[i] = refused[variant++ % refused.size()];
      ScriptedSession session;
      ASSERT_FALSE(ScreenReturns(session, InductanceScreen, Keys(example.menu_key, answers)));
      EXPECT_EQ(session.screenText(), fresh.screenText())
          << "calculation " << example.menu_key << ", answer " << i + 1 << " \"" << answers[i]
          << "\"";
    }
  }
}

TEST(InductanceScreen, YesInEitherCaseRepeatsTheSameCalculation) {
  for (const char* yes : {"y", "Y"}) {
    ScriptedSession session;
    ASSERT_TRUE(ScreenReturns(session, InductanceScreen,
                              Keys('5', {"60", "1000"}) + yes + Answers({"120", "1000"}) + "n"))
        << yes;
    ExpectShown(session,
                {{3, 25, "Inductive Reactance Calculation"},
                 {6, 4, "Please enter the Frequency in Hertz? 120"},
                 {12, 4, "The Inductive Reactance for this Coil is .7539822 Ohms"}},
                yes);
  }
}

TEST(InductanceScreen, AnyKeyButYesDeclines) {
  for (const char* no : {"n", "N", "\r", "1", "6"}) {
    ScriptedSession session;
    EXPECT_TRUE(ScreenReturns(session, InductanceScreen, Keys('4', {"3", "20", "2"}) + no)) << no;
    EXPECT_EQ(session.backend.keysLeft(), 0u) << no;
  }
}

TEST(InductanceScreen, KeysWithoutAnEntryShowTheNoticeThenTheSubMenu) {
  for (const char* key : {"0", "7", "9", "x", " "}) {
    ScriptedSession session;
    bool notice_shown = false;
    session.backend.onPresent([&](const DisplayModel&) {
      notice_shown |= session.textAt(15, 22, 34) == "That is not an option at this time";
    });
    session.backend.typeAt(0, key);
    session.backend.typeAt(30, "6");
    ASSERT_TRUE(ScreenReturns(session, InductanceScreen, ""));
    EXPECT_TRUE(notice_shown) << key;
    EXPECT_EQ(session.textAt(3, 30, 23), "Inductance Calculations") << key;
    EXPECT_DOUBLE_EQ(session.backend.now(), 30) << key;
  }
}

TEST(InductanceScreen, AcceptedValuesBeyondSingleRangeGoToTheErrorTrap) {
  struct Case {
    char menu_key;
    std::vector<std::string> answers;
    int error_number;
  };
  for (const Case& c : {
           // 1E120 / 1.8E31 microhenries does not fit a single.
           Case{'1', {"1E30", "1", "1E30"}, failure::kOverflow},
           // 1E-40 microfarads is 0 farads in single precision.
           Case{'3', {"1", "1E-40"}, failure::kDivisionByZero},
       }) {
    ScriptedSession session;
    session.backend.type(Keys(c.menu_key, c.answers));
    try {
      InductanceScreen(session.console);
      ADD_FAILURE() << "calculation " << c.menu_key << " returned";
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.error_number, c.error_number) << "calculation " << c.menu_key;
    }
  }
}

}  // namespace
}  // namespace arcwinder
