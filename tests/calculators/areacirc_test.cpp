#include "calculators/areacirc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculators/calculator_checks.h"
#include "calculators/screen_expectations.h"
#include "support/scripted_session.h"

namespace arcwinder {
namespace {

using testing::Answers;
using testing::ExpectNotAnOptionForTwoSeconds;
using testing::ExpectOtherKeysDecline;
using testing::ExpectShown;
using testing::ExpectSubMenu;
using testing::ScreenReturns;
using testing::ScriptedSession;
using testing::Shown;

TEST(AreaCircumferenceScreen, MenuShowsItsEntries) {
  ExpectSubMenu(AreaCircumferenceScreen, '3',
                {{3, 25, "Area and Circumference Calculations"},
                 {6, 4, "1) Area of a Circle"},
                 {7, 4, "2) Circumference of a Circle"},
                 {8, 4, "3) Go to Main Menu"},
                 {23, 20, "Please enter the number of your selection ?"}});
}

TEST(AreaCircumferenceScreen, AreaOfACircle) {
  ScriptedSession session;
  EXPECT_TRUE(ScreenReturns(session, AreaCircumferenceScreen, "1" + Answers({"2"}) + "n"));
  ExpectShown(session,
              {{3, 25, "Area of a Circle Calculation"},
               {6, 4, "Please enter the radius of the Circle? 2"},
               {12, 4, "The Area of this Circle = 12.56637 Square Units"},
               {23, 16, "Do you want to do another Calculation - y / N ?"}},
              "radius 2");
}

struct CircumferenceCase {
  std::string diameter;
  std::string turns;
  std::vector<Shown> shown;
};

TEST(AreaCircumferenceScreen, CircumferenceInSixUnits) {
  for (const CircumferenceCase& c : {
           CircumferenceCase{"10",
                             "100",
                             {{3, 25, "Circumference of a Circle Calculation"},
                              {6, 4, "Please enter the Diameter of the Circle in inches? 10"},
                              {7, 4, "Please enter the number of turns around Coil? 100"},
                              {12, 4, "The Circumference of this Circle - if turns = 1"},
                              {13, 4, "1/4 Wave length - if more than 1 turn"},
                              {12, 52, "        3,141.593 Inches"},
                              {13, 52, "          261.799 Feet"},
                              {14, 52, "            0.050 Miles"},
                              {15, 52, "        7,979.646 Centimeters"},
                              {16, 52, "           79.796 Meters"},
                              {17, 52, "            0.080 Kilometers"}}},
           // The longest winding that fits the picture.
           CircumferenceCase{
               "3E9",
               "1",
               {{12, 52, "9,424,778,240.000 Inches"}, {13, 52, "  785,398,208.000 Feet"}}},
       }) {
    ScriptedSession session;
    const std::string context = c.diameter + " in, " + c.turns + " turns";
    EXPECT_TRUE(
        ScreenReturns(session, AreaCircumferenceScreen, "2" + Answers({c.diameter, c.turns}) + "n"))
        << context;
    ExpectShown(session, c.shown, context);
  }
}

// A winding too long for the picture is marked with "%" and shown whole; its
// unit moves behind it instead of covering its last digit.
TEST(AreaCircumferenceScreen, TooLongAWindingOverflowsThePicture) {
  ScriptedSession session;
  EXPECT_TRUE(ScreenReturns(session, AreaCircumferenceScreen, "2" + Answers({"1E9", "10"}) + "n"));
  ExpectShown(session, {{12, 52, "%31,415,926,784.000 Inches"}, {13, 52, "2,617,993,984.000 Feet"}},
              "1E9 in, 10 turns");
}

// A field of 22 characters ends at column 73: "Centimeters" cannot follow it
// inside the row, so it ends at column 80 over the field's decimals and
// nothing spills onto the row below. 1E11 inches and 2 turns make
// 628,318,535,680 inches and 1,595,929,001,984 centimeters in single
// precision.
TEST(AreaCircumferenceScreen, UnitOfAnOverlongFieldStaysInsideItsRow) {
  ScriptedSession session;
  EXPECT_TRUE(ScreenReturns(session, AreaCircumferenceScreen, "2" + Answers({"1E11", "2"}) + "n"));
  EXPECT_EQ(session.rowText(12),
            "   The Circumference of this Circle - if turns = 1 %628,318,535,680.000 Inches");
  EXPECT_EQ(session.rowText(15), std::string(51, ' ') + "%1,595,929,001,984Centimeters");
  EXPECT_EQ(session.rowText(16), std::string(51, ' ') + "%15,959,290,880.000 Meters");
  EXPECT_EQ(session.rowText(17), std::string(51, ' ') + "   15,959,290.567 Kilometers");
  EXPECT_EQ(session.rowText(18), "");
}

TEST(AreaCircumferenceScreen, RefusedAnswersRestartTheScreenSilently) {
  for (const auto& [menu_key, refused] : {
           std::pair{"1", std::vector<std::string>{"0"}},
           std::pair{"1", std::vector<std::string>{"r"}},
           std::pair{"2", std::vector<std::string>{"-10", "100"}},
           std::pair{"2", std::vector<std::string>{"10", "many"}},
       }) {
    ScriptedSession session;
    const std::string context = std::string(menu_key) + ": " + refused.back();
    const std::vector<std::string> good =
        refused.size() == 1 ? std::vector<std::string>{"2"} : std::vector<std::string>{"10", "100"};
    EXPECT_TRUE(ScreenReturns(session, AreaCircumferenceScreen,
                              menu_key + Answers(refused) + Answers(good) + "n"))
        << context;
    EXPECT_TRUE(session.rowText(6).ends_with("? " + good[0])) << context << "\n"
                                                              << session.screenText();
    ExpectShown(session, {{23, 16, "Do you want to do another Calculation"}}, context);
  }
}

TEST(AreaCircumferenceScreen, YesRepeatsTheSameCalculation) {
  ScriptedSession session;
  EXPECT_TRUE(ScreenReturns(session, AreaCircumferenceScreen,
                            "1" + Answers({"2"}) + "y" + Answers({"1"}) + "N"));
  ExpectShown(session,
              {{3, 25, "Area of a Circle Calculation"},
               {12, 4, "The Area of this Circle = 3.141593 Square Units"}},
              "second run");
  EXPECT_EQ(session.backend.keysLeft(), 0u);
}

TEST(AreaCircumferenceScreen, DeclinedQuestionAfterTheSecondCalculationReturns) {
  // Back on the SubMenu the screen would wait for another key.
  ExpectOtherKeysDecline(AreaCircumferenceScreen, "2" + Answers({"10", "100"}), {"\r"});
}

TEST(AreaCircumferenceScreen, OtherMenuKeysShowTheNoticeForTwoSeconds) {
  ExpectNotAnOptionForTwoSeconds(AreaCircumferenceScreen, {"0", "4", "a"},
                                 {{3, 25, "Area and Circumference Calculations"}});
}

}  // namespace
}  // namespace arcwinder
