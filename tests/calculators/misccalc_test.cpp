/*
 * Checks the screen for circuit Q, mutual inductance and coupling coefficient, again through
 * scripted keys that start with a menu key. The mutual inductance screen also has a timed warning,
 * so its tests record each presentation together with the backend's virtual clock and look at when
 * the warning was visible. RunMutual does that recording and types the inductances late enough for
 * the warning to have ended. The final screen is then compared by row and column, and shared
 * helpers cover the submenu, restarts and arithmetic notices.
 */
#include "calculators/misccalc.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "calculators/calculator_checks.h"
#include "calculators/screen_expectations.h"
#include "console/failure.h"
#include "support/scripted_session.h"

namespace arcwinder {
namespace {

using testing::ExpectArithmeticNotice;
using testing::ExpectNotAnOptionThenSubMenu;
using testing::ExpectRefusedRunsRestart;
using testing::ExpectSubMenu;
using testing::ScreenLine;
using testing::ScriptedSession;

// The length of this text also sets how many columns are read back, and how many blanks must stand
// there once the warning is gone.
const std::string kWarning = "Coefficient improbability noted";
const std::string kQuestion = "Do you want to do another Calculation - y / N ?";

TEST(MiscCircuitScreen, SubMenuShowsItsEntriesAndTheLastLeaves) {
  ExpectSubMenu(MiscCircuitScreen, '4',
                {{2, 25, "Miscellaneaus Caculations"},
                 {6, 4, "1) Circuit Q of Parallel Capacitance and Inductance"},
                 {7, 4, "2) Mutual Inductance of Air Core Transformer"},
                 {8, 4, "3) Coupling Coefficient of Air Core Transformer"},
                 {9, 4, "4) Go to Main Menu"},
                 {23, 20, "Please enter the number of your selection ?"}});
}

TEST(MiscCircuitScreen, CircuitQIsResistanceOverReactance) {
  struct Case {
    std::string ohms, reactance, result;
  };
  // The second case, 50 / 3, shows the result rounded to seven digits. The blank after the number
  // is part of its printed form and so part of the expected text.
  for (const Case& c : {
           Case{"10000", "100", "The Q value of this circuit is 100 "},
           Case{"50", "3", "The Q value of this circuit is 16.66667 "},
       }) {
    ScriptedSession session;
    session.backend.type("1" + c.ohms + "\r" + c.reactance + "\rn");
    MiscCircuitScreen(session.console);
    ExpectShown(session,
                {{2, 15, "Circuit Q Value of Parallel Capacitance and Inductance"},
                 {6, 4, "Please enter the Resistance of the Circuit? " + c.ohms},
                 {7, 4, "Please enter the Reactance of the Circuit? " + c.reactance},
                 {12, 4, c.result},
                 {23, 16, kQuestion}},
                c.result);
  }
}

// One run of the mutual-inductance screen: the coefficient at time 0, the
// inductances and the closing key from 5 seconds on, after any warning.
struct MutualRun {
  // Kept as typed text, not as numbers: a case may hold something like k, and the same strings are
  // compared with the echo after each prompt.
  std::string coupling, primary, secondary;
};

// Each presentation of the screen: its virtual time and whether the warning
// was on it.
using WarningTimeline = std::vector<std::pair<double, bool>>;

// Runs one mutual inductance calculation to its end and returns what was on the screen at each
// presentation. The session stays with the caller, so the final screen can be examined afterwards.
WarningTimeline RunMutual(ScriptedSession& session, const MutualRun& run) {
  WarningTimeline timeline;
  // Has to be registered before the screen runs, or its first presentations would be missing. The
  // warning counts as shown only if its whole text stands at row 12, column 25.
  session.backend.onPresent([&](const DisplayModel&) {
    timeline.emplace_back(session.backend.now(),
                          session.textAt(12, 25, static_cast<int>(kWarning.size())) == kWarning);
  });
  session.backend.type("2" + run.coupling + "\r");
  // 5 seconds is past the 2 seconds the warning lasts, so the screen without it is on record
  // before the first inductance is typed. The closing n declines the repeat question and lets the
  // screen function return.
  session.backend.typeAt(5, run.primary + "\r" + run.secondary + "\rn");
  MiscCircuitScreen(session.console);
  return timeline;
}

TEST(MiscCircuitScreen, MutualInductanceIsTheCoefficientTimesTheGeometricMean) {
  struct Case {
    MutualRun run;
    std::string result;
  };
  // The result is k * sqrt(L1 * L2): sqrt(100 * 400) is 200, and 0.5 of it is 100. The values 0
  // and 1 mark the ends of the range that raises no warning.
  for (const Case& c : {
           Case{{"0.5", "100", "400"}, "The Coils Mutual Inductance is 100 \xE6H"},
           Case{{".15", "55", "12000"}, "The Coils Mutual Inductance is 121.8606 \xE6H"},
           // The limits themselves are probable.
           Case{{"0", "100", "400"}, "The Coils Mutual Inductance is 0 \xE6H"},
           Case{{"1", "100", "400"}, "The Coils Mutual Inductance is 200 \xE6H"},
           // Not a number: a coefficient of 0, without a warning.
           Case{{"k", "100", "400"}, "The Coils Mutual Inductance is 0 \xE6H"},
       }) {
    ScriptedSession session;
    const WarningTimeline timeline = RunMutual(session, c.run);
    ExpectShown(
        session,
        {{2, 28, "Mutual Inductance Calculation"},
         {6, 4, "Please enter the Coefficient of Coupling? " + c.run.coupling},
         {8, 4, "NOTE: Please enter Inductances in \xE6H"},
         {10, 4, "Please enter the Inductance of Primary (Tank) Circuit? " + c.run.primary},
         {11, 4, "Please enter the Inductance of the Secondary (Coil) Circuit? " + c.run.secondary},
         {12, 25, std::string(kWarning.size(), ' ')},
         {13, 4, c.result},
         {23, 16, kQuestion}},
        c.run.coupling);
    // The final screen alone would not show a warning that came and went, so the whole timeline is
    // searched.
    for (const auto& [at, warned] : timeline)
      EXPECT_FALSE(warned) << c.run.coupling << " at " << at;
  }
}

TEST(MiscCircuitScreen, ImprobableCoefficientIsNotedForTwoSecondsAndKept) {
  struct Case {
    MutualRun run;
    std::string result;
  };
  // The coefficient is used as typed, not limited to 0 to 1: 1.5 * 200 is 300 and -0.2 * 200 is
  // -40. The minus sign takes the place of the blank that stands before a positive number, hence
  // "is-40".
  for (const Case& c : {
           Case{{"1.5", "100", "400"}, "The Coils Mutual Inductance is 300 \xE6H"},
           Case{{"-0.2", "100", "400"}, "The Coils Mutual Inductance is-40 \xE6H"},
       }) {
    ScriptedSession session;
    const WarningTimeline timeline = RunMutual(session, c.run);
    // Shown at once, still there until 2 seconds, gone from then on.
    ASSERT_FALSE(timeline.empty());
    // Presentations before the first warning, such as the submenu and the coefficient prompt, are
    // also without it. They must not count as its end, so the time of a screen without the warning
    // is tested only once it has been seen.
    bool seen = false;
    for (const auto& [at, warned] : timeline) {
      if (warned) {
        seen = true;
        EXPECT_LT(at, 2) << c.run.coupling;
      } else if (seen) {
        // A warning that vanished early, even for one presentation, would fail here because the
        // time is still below 2.
        EXPECT_GE(at, 2) << c.run.coupling;
      }
    }
    // Without this check a run that never warned would pass the loop with nothing tested.
    EXPECT_TRUE(seen) << c.run.coupling;
    ExpectShown(session, {{12, 25, std::string(kWarning.size(), ' ')}, {13, 4, c.result}},
                c.run.coupling);
  }
}

TEST(MiscCircuitScreen, WarningComesBeforeTheInductancesAreAskedFor) {
  ScriptedSession session;
  // Starts as "never" so that the comparisons with an empty row below also fail when no warning is
  // presented at all.
  std::string row_8_during_warning = "never";
  std::string row_10_during_warning = "never";
  session.backend.onPresent([&](const DisplayModel&) {
    if (session.textAt(12, 25, static_cast<int>(kWarning.size())) == kWarning) {
      row_8_during_warning = session.rowText(8);
      row_10_during_warning = session.rowText(10);
    }
  });
  // Menu key 2 and the coefficient 1.5, with nothing for the inductances. The screen then asks for
  // a key the script does not have, which ends the run with ScriptEnded.
  session.backend.type("21.5\r");
  EXPECT_THROW(MiscCircuitScreen(session.console), ScriptEnded);
  EXPECT_EQ(row_8_during_warning, "");
  EXPECT_EQ(row_10_during_warning, "");
  // The clock has moved by exactly the length of the warning, and the prompts expected below are
  // already drawn, so they came once it was over.
  EXPECT_DOUBLE_EQ(session.backend.now(), 2);
  ExpectShown(session, {{8, 4, "NOTE: Please enter Inductances in \xE6H"},
                        {10, 4, "Please enter the Inductance of Primary (Tank) Circuit? "}});
}

TEST(MiscCircuitScreen, CouplingCoefficientIsFollowedByTheGuide) {
  struct Case {
    std::string mutual, primary, secondary, result;
  };
  // The result is M / sqrt(L1 * L2), for example 50 / sqrt(100 * 400) = .25. In the third case 1 /
  // sqrt(33) is .17407766, which would show as .1740777; rounding the values in henries first
  // brings the last digit down to 6.
  for (const Case& c : {
           Case{"10", "100", "100", "The Coefficient of Coupling is .1 "},
           Case{"50", "100", "400", "The Coefficient of Coupling is .25 "},
           // Each inductance is stored in henries as a single first.
           Case{"1", "3", "11", "The Coefficient of Coupling is .1740776 "},
           // An improbable coefficient raises no warning here.
           Case{"300", "100", "400", "The Coefficient of Coupling is 1.5 "},
       }) {
    ScriptedSession session;
    session.backend.type("3" + c.mutual + "\r" + c.primary + "\r" + c.secondary + "\rn");
    MiscCircuitScreen(session.console);
    ExpectShown(session,
                {{2, 25, "Coupling Coefficient Calculation"},
                 {6, 4, "NOTE: Please enter Inductance in Microhenries"},
                 {8, 4, "Please enter the Mutual Inductance of the Coil? " + c.mutual},
                 {9, 4, "Please enter the Primary (Tank) circuit's inductance? " + c.primary},
                 {10, 4, "Please enter the Secondary (Coil) circuit's inductance? " + c.secondary},
                 {12, 4, c.result},
                 {15, 4, "NOTE:"},
                 {16, 4, "Loose Coupling - .1 to .3"},
                 {17, 4, "Good Coupling - .3 to .7"},
                 {18, 4, "Tight Coupling - .7 to .9"},
                 {23, 16, kQuestion}},
                c.result);
  }
}

TEST(MiscCircuitScreen, RefusedInputStartsTheScreenAgainWithoutAMessage) {
  // Each expected screen ends at the first prompt with nothing typed after it, which shows that
  // the earlier answers were dropped.
  const std::string q_screen =
      ScreenLine(2, 15, "Circuit Q Value of Parallel Capacitance and Inductance") +
      ScreenLine(6, 4, "Please enter the Resistance of the Circuit?");
  // The coefficient is asked again too.
  const std::string mutual_screen = ScreenLine(2, 28, "Mutual Inductance Calculation") +
                                    ScreenLine(6, 4, "Please enter the Coefficient of Coupling?");
  const std::string coupling_screen =
      ScreenLine(2, 25, "Coupling Coefficient Calculation") +
      ScreenLine(6, 4, "NOTE: Please enter Inductance in Microhenries") +
      ScreenLine(8, 4, "Please enter the Mutual Inductance of the Coil?");
  // The first character of a script is the menu key, so "2.5" means entry 2 with the coefficient
  // .5, and "310" means entry 3 with 10. The coefficients used here lie between 0 and 1, so no
  // warning delays these runs. The last mutual run leaves both inductances empty.
  ExpectRefusedRunsRestart(MiscCircuitScreen, {
                                                  {"10\r100\r", q_screen},
                                                  {"110000\r-1\r", q_screen},
                                                  {"2.5\r0\r400\r", mutual_screen},
                                                  {"2.5\r100\rmany\r", mutual_screen},
                                                  {"20.5\r\r\r", mutual_screen},
                                                  {"30\r100\r100\r", coupling_screen},
                                                  {"310\r-100\r100\r", coupling_screen},
                                                  {"310\r100\r0\r", coupling_screen},
                                              });
}

TEST(MiscCircuitScreen, YesRepeatsTheSameCalculationAndNoLeaves) {
  ScriptedSession session;
  // Menu key 1 with 10000 and 100, y to repeat, then 50 and 3, and a capital N to leave. No menu
  // key follows the y.
  session.backend.type("110000\r100\ry50\r3\rN");
  EXPECT_NO_THROW(MiscCircuitScreen(session.console));
  ExpectShown(session, {{2, 15, "Circuit Q Value of Parallel Capacitance and Inductance"},
                        {12, 4, "The Q value of this circuit is 16.66667 "}});
  // Together with the absence of ScriptEnded this shows that the script was used up exactly: the
  // screen left on the N and asked for no further key.
  EXPECT_EQ(session.backend.keysLeft(), 0u);
}

TEST(MiscCircuitScreen, OtherMenuKeysShowTheNoticeAndTheMenuAgain) {
  // 0 and 5 are the digits just outside the entries 1 to 4.
  ExpectNotAnOptionThenSubMenu(MiscCircuitScreen, {"0", "5", "q", " "}, '4', 10,
                               {{2, 25, "Miscellaneaus Caculations"}});
}

TEST(MiscCircuitScreen, ArithmeticFaultsShowANoticeThenTheQuestion) {
  // The first run is 1E38 / 1E-38 = 1E76. The second is a coefficient of 1E30 times a mean of
  // 1E30, or 1E60. Both lie beyond the largest single, about 3.4E38. In the third the primary
  // becomes 1E-46 henries, which a single stores as 0, so the product under the root is 0 and the
  // mutual inductance is divided by 0.
  ExpectArithmeticNotice(MiscCircuitScreen,
                         {
                             {"11E38\r1E-38\r", failure::kOverflow, 12},
                             {"21E30\r1E30\r1E30\r", failure::kOverflow, 13},
                             // 1E-40 microhenries are 0 henries in single precision.
                             {"31\r1E-40\r1\r", failure::kDivisionByZero, 12},
                         });
}

}  // namespace
}  // namespace arcwinder
