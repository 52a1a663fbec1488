#include "calculators/sparkgap.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "calculators/calculator_checks.h"
#include "calculators/screen_expectations.h"
#include "console/failure.h"
#include "support/scripted_session.h"

namespace arcwinder {
namespace {

using testing::Answers;
using testing::ExpectArithmeticNotice;
using testing::ExpectNotAnOptionForTwoSeconds;
using testing::ExpectOtherKeysDecline;
using testing::ExpectShown;
using testing::ExpectSubMenu;
using testing::ScreenReturns;
using testing::ScriptedSession;

constexpr std::string_view kTooFewBreaks =
    "To few Breaks - Capacitor can be damaged by A.C. if D.C. Cap";

TEST(SparkGapScreen, MenuShowsItsEntries) {
  ExpectSubMenu(SparkGapScreen, '3',
                {{3, 15, "Spark Gap Equations for Rotating Spark Gap"},
                 {6, 4, "1) Determine Breaks per Second of given apparatus"},
                 {7, 4, "2) Determine Number of Studs needed for Maximum Output of Primary"},
                 {8, 4, "3) Go to Main Menu"},
                 {23, 20, "Please enter the number of your selection ?"}});
}

struct BreaksCase {
  std::string rpm;
  std::string studs;
  std::string_view rpm_shown;
  std::string_view studs_shown;
  std::string_view breaks_shown;
  bool warned;
};

TEST(SparkGapScreen, BreaksPerSecondWarnsBelow240) {
  for (const BreaksCase& c : {
           BreaksCase{"3600", "4", " 3600 ", " 4 ", " 240 ", false},
           BreaksCase{"1800", "6", " 1800 ", " 6 ", " 180 ", true},
           BreaksCase{"1725.5", "8", " 1725.5 ", " 8 ", " 230.0667 ", true},
       }) {
    ScriptedSession session;
    const std::string context = c.rpm + " rpm, " + c.studs + " studs";
    EXPECT_TRUE(ScreenReturns(session, SparkGapScreen, "1" + Answers({c.rpm, c.studs}) + "n"))
        << context;
    ExpectShown(
        session,
        {{3, 25, "Rotary Spark Gap Breaks per Second"},
         {6, 4, "Please enter the R.P.M.'s of the Spark Gap Motor? " + c.rpm},
         {7, 4, "Please enter the number of Studs on Spark Gap Make/Break Wheel? " + c.studs},
         {10, 6, "Motor R.P.M.'s"},
         {10, 28, "Number of Studs Used"},
         {10, 55, "Breaks Per Second"},
         {12, 9, c.rpm_shown},
         {12, 36, c.studs_shown},
         {12, 61, c.breaks_shown},
         {23, 16, "Do you want to do another Calculation - y / N ?"}},
        context);
    if (c.warned) {
      ExpectShown(session, {{14, 10, kTooFewBreaks}}, context);
    } else {
      EXPECT_EQ(session.rowText(14), "") << context;
    }
  }
}

struct StudsCase {
  std::string breaks;
  std::string rpm;
  std::string_view breaks_shown;
  std::string_view studs_shown;
  bool warned;
};

TEST(SparkGapScreen, StudsNeededRoundsHalfToEvenAndWarnsBelow240) {
  for (const StudsCase& c : {
           StudsCase{"400", "3600", " 400 ", " 7 ", false},
           StudsCase{"270", "3600", " 270 ", " 4 ", false},
           StudsCase{"240", "3600", " 240 ", " 4 ", false},
           StudsCase{"200", "3600", " 200 ", " 3 ", true},
       }) {
    ScriptedSession session;
    const std::string context = c.breaks + " breaks at " + c.rpm + " rpm";
    EXPECT_TRUE(ScreenReturns(session, SparkGapScreen, "2" + Answers({c.breaks, c.rpm}) + "n"))
        << context;
    ExpectShown(
        session,
        {{3, 15, "Determine Number of Studs Needed for Maximum Output"},
         {6, 4, "Please enter the Breaks Per Second Desired - 240 should be minimum? " + c.breaks},
         {7, 4, "Please enter the Motor's R.P.M. rate? " + c.rpm},
         {10, 2, "Breaks per Second Desired"},
         {10, 32, "Spark Gap Motor R.P.M."},
         {10, 58, "Number of Studs needed"},
         {12, 10, c.breaks_shown},
         {12, 38, " 3600 "},
         {12, 66, c.studs_shown}},
        context);
    if (c.warned) {
      ExpectShown(session, {{15, 10, kTooFewBreaks}}, context);
    } else {
      EXPECT_EQ(session.rowText(15), "") << context;
    }
    EXPECT_EQ(session.rowText(14), "") << context;
  }
}

TEST(SparkGapScreen, RefusedAnswersRestartTheScreenSilently) {
  struct Case {
    char menu_key;
    std::vector<std::string> refused;
    std::vector<std::string> accepted;
  };
  for (const Case& c : {
           Case{'1', {"0", "4"}, {"3600", "4"}},
           Case{'1', {"3600", "abc"}, {"3600", "4"}},
           Case{'2', {"-240", "3600"}, {"400", "3600"}},
           Case{'2', {"240", ""}, {"400", "3600"}},
       }) {
    ScriptedSession session;
    const std::string context =
        std::string(1, c.menu_key) + ": " + c.refused[0] + ", " + c.refused[1];
    EXPECT_TRUE(ScreenReturns(session, SparkGapScreen,
                              c.menu_key + Answers(c.refused) + Answers(c.accepted) + "n"))
        << context;
    EXPECT_TRUE(session.rowText(6).ends_with("? " + c.accepted[0])) << context << "\n"
                                                                    << session.screenText();
    EXPECT_TRUE(session.rowText(7).ends_with("? " + c.accepted[1])) << context << "\n"
                                                                    << session.screenText();
    ExpectShown(session, {{23, 16, "Do you want to do another Calculation"}}, context);
  }
}

// A stud count beyond the 16-bit range shows the overflow notice in place of
// the result, then the closing question.
TEST(SparkGapScreen, StudCountBeyondSixteenBitsShowsTheOverflowNotice) {
  ExpectArithmeticNotice(SparkGapScreen, {{"2" + Answers({"3600", "4"}), failure::kOverflow, 14}});
}

TEST(SparkGapScreen, YesRepeatsTheSameCalculation) {
  ScriptedSession session;
  EXPECT_TRUE(ScreenReturns(session, SparkGapScreen,
                            "1" + Answers({"3600", "4"}) + "y" + Answers({"1800", "6"}) + "Y" +
                                Answers({"3600", "8"}) + "n"));
  ExpectShown(session, {{3, 25, "Rotary Spark Gap Breaks per Second"}, {12, 61, " 480 "}},
              "third run");
  EXPECT_EQ(session.rowText(14), "") << "the warning of the second run is gone";
  EXPECT_EQ(session.backend.keysLeft(), 0u);
}

TEST(SparkGapScreen, DeclinedQuestionReturnsToTheMainMenu) {
  // Back on the SubMenu the screen would wait for another key and the
  // script would end.
  ExpectOtherKeysDecline(SparkGapScreen, "2" + Answers({"400", "3600"}), {"n", "\r", "3"});
}

TEST(SparkGapScreen, OtherMenuKeysShowTheNoticeForTwoSeconds) {
  ExpectNotAnOptionForTwoSeconds(SparkGapScreen, {"0", "4", "x"},
                                 {{3, 15, "Spark Gap Equations for Rotating Spark Gap"}});
}

}  // namespace
}  // namespace arcwinder
