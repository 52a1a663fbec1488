#include "calculators/transfmr.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "calculators/calculator_checks.h"
#include "calculators/screen_expectations.h"
#include "support/scripted_session.h"

namespace arcwinder {
namespace {

using testing::Answers;
using testing::ExpectShown;
using testing::ExpectSubMenu;
using testing::ScreenReturns;
using testing::ScriptedSession;
using testing::Shown;

constexpr std::string_view kAdvice =
    "You may want to go to a higher voltage primary to drop current rating";

TEST(TransformerScreen, MenuShowsItsEntries) {
  ExpectSubMenu(TransformerScreen, '2',
                {{3, 25, "Transformer Calculations"},
                 {6, 4, "1) Current Capacity needed in Supply Transformer"},
                 {7, 4, "2) Go to Main Menu"},
                 {23, 20, "Please enter the number of your selection ?"}});
}

// Currents of .03769911 and .04712389 amperes have their first digit eight
// places behind the last, so the general print form gives them an exponent.
TEST(TransformerScreen, SmallTransformerNeedsNoAdvice) {
  ScriptedSession session;
  EXPECT_TRUE(ScreenReturns(session, TransformerScreen,
                            "1" + Answers({"60", "10000", "120", "0.01"}) + "n"));
  ExpectShown(session,
              {{3, 30, "Transformer Calculations"},
               {6, 4, "Please enter the Power Line Frequency of Step up Transformer"},
               {7, 4, "Normally 60 Hertz? 60"},
               {8, 4, "Please enter the Supply Transformers Output Voltage - Secondary? 10000"},
               {9, 4, "Please enter the Transformers Input Voltage - Primary? 120"},
               {10, 4, "Please enter Capacitance of Primary Cap - in microfarads? 0.01"},
               {12, 4, "Amps drawn as from Secondary of Transformer =  3.769911E-02 Amps"},
               {13, 4, "Amps drawn as from Primary of Transformer =  3.141593 Amps"},
               {15, 4, "Suggested transformer with current rating of  3.926991 Amps at 120 Volts"},
               {16, 4, "OR stated another way 4.712389E-02 Amps at 10000 Volts"},
               {17, 4, "OR 471 Watt Transformer - (100% duty cycle rating)"},
               {23, 16, "Do you want to do another Calculation - y / N ?"}},
              "60 Hz, 10000 V, 120 V, 0.01 uF");
  EXPECT_EQ(session.rowText(18), "");
  EXPECT_EQ(session.rowText(19), "");
}

struct AdviceCase {
  std::vector<std::string> answers;
  std::vector<Shown> shown;
  bool advised;
};

TEST(TransformerScreen, AdviceFromSixtyAmperesOn) {
  for (const AdviceCase& c : {
           AdviceCase{{"60", "15000", "120", "0.1"},
                      {{15, 4, "Suggested transformer with current rating of  88.3573 Amps"},
                       {17, 4, "OR 10603 Watt Transformer"}},
                      true},
           // Primary currents of exactly 48 and just below it: ratings of
           // exactly 60 and of 59.999996 amperes (shown rounded to 60).
           AdviceCase{{"60", "1000", "7.85398149", "1"},
                      {{15, 4, "Suggested transformer with current rating of  60 Amps"}},
                      true},
           AdviceCase{{"60", "1000", "7.85398245", "1"},
                      {{15, 4, "Suggested transformer with current rating of  60 Amps"}},
                      false},
       }) {
    ScriptedSession session;
    const std::string context = c.answers[1] + " V to " + c.answers[2] + " V, " + c.answers[3];
    EXPECT_TRUE(ScreenReturns(session, TransformerScreen, "1" + Answers(c.answers) + "n"))
        << context;
    ExpectShown(session, c.shown, context);
    if (c.advised) {
      ExpectShown(session, {{18, 4, "NOTE:"}, {19, 4, kAdvice}}, context);
      EXPECT_EQ(session.rowText(18), "   NOTE:") << context;
    } else {
      EXPECT_EQ(session.rowText(18), "") << context;
      EXPECT_EQ(session.rowText(19), "") << context;
    }
  }
}

TEST(TransformerScreen, RefusedAnswersRestartWithAllFourPrompts) {
  for (const std::vector<std::string>& refused : {
           std::vector<std::string>{"", "10000", "120", "0.01"},
           std::vector<std::string>{"60", "0", "120", "0.01"},
           std::vector<std::string>{"60", "10000", "-120", "0.01"},
           std::vector<std::string>{"60", "10000", "120", "uF"},
       }) {
    ScriptedSession session;
    const std::string context = refused[0] + "/" + refused[1] + "/" + refused[2] + "/" + refused[3];
    EXPECT_TRUE(
        ScreenReturns(session, TransformerScreen,
                      "1" + Answers(refused) + Answers({"60", "10000", "120", "0.01"}) + "n"))
        << context;
    ExpectShown(session,
                {{7, 4, "Normally 60 Hertz? 60"},
                 {10, 4, "Please enter Capacitance of Primary Cap - in microfarads? 0.01"},
                 {17, 4, "OR 471 Watt"}},
                context);
    EXPECT_EQ(session.rowText(7), "   Normally 60 Hertz? 60") << context;
  }
}

TEST(TransformerScreen, YesRepeatsAndADeclinedQuestionReturns) {
  ScriptedSession session;
  EXPECT_TRUE(ScreenReturns(session, TransformerScreen,
                            "1" + Answers({"60", "15000", "120", "0.1"}) + "Y" +
                                Answers({"60", "10000", "120", "0.01"}) + "\r"));
  ExpectShown(session, {{17, 4, "OR 471 Watt"}}, "second run");
  EXPECT_EQ(session.rowText(18), "") << "the advice of the first run is gone";
  EXPECT_EQ(session.backend.keysLeft(), 0u);
}

TEST(TransformerScreen, OtherMenuKeysRedrawTheMenuAtOnce) {
  ScriptedSession session;
  bool notice_shown = false;
  session.backend.onPresent([&](const DisplayModel&) {
    notice_shown = notice_shown || session.rowText(15).find("not an option") != std::string::npos;
  });
  EXPECT_FALSE(ScreenReturns(session, TransformerScreen, "30x"));
  EXPECT_FALSE(notice_shown);
  EXPECT_DOUBLE_EQ(session.backend.now(), 0);
  ExpectShown(session, {{3, 25, "Transformer Calculations"}, {7, 4, "2) Go to Main Menu"}},
              "menu again");
}

}  // namespace
}  // namespace arcwinder
