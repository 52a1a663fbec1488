#include "calculators/timecons.h"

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
using testing::ExpectRefusedRunsRestart;
using testing::ExpectSubMenu;
using testing::ScreenLine;
using testing::ScriptedSession;

struct Inputs {
  std::string first, second, third, fourth;  // in prompt order
  std::string keys() const { return first + "\r" + second + "\r" + third + "\r" + fourth + "\r"; }
};

TEST(TimeConstantsScreen, SubMenuShowsItsEntriesAndTheLastLeaves) {
  ExpectSubMenu(TimeConstantsScreen, '3',
                {{3, 22, "Time Constant Calulations"},
                 {6, 4, "1) Resistance / Capacitance Calculation"},
                 {7, 4, "2) Resistance / Inductance Calculation"},
                 {8, 4, "3) Go to Main Menu"},
                 {23, 20, "Please enter the number of your selection ?"}});
}

TEST(TimeConstantsScreen, ChargingVoltageUsesTheStoredBase2718) {
  struct Case {
    Inputs volts_seconds_ohms_microfarads;
    std::string result;
  };
  for (const Case& c : {
           // One time constant: 63.20824, where an exact exponential gives 63.21206.
           Case{{"100", "1", "1000000", "1"}, "The EMF in Volts at 1 seconds is 63.20824 "},
           // Thirty time constants: the power no longer changes 1 in single precision.
           Case{{"100", "30", "1000000", "1"}, "The EMF in Volts at 30 seconds is 100 "},
           Case{{"9", ".002", "4700", ".47"}, "The EMF in Volts at .002 seconds is 5.36019 "},
           // The farads are stored as a single (an unrounded 0.001 would give 88.0858).
           Case{{"100", "1", "470", "1000"}, "The EMF in Volts at 1 seconds is 88.08579 "},
       }) {
    const Inputs& in = c.volts_seconds_ohms_microfarads;
    ScriptedSession session;
    session.backend.type("1" + in.keys() + "n");
    TimeConstantsScreen(session.console);
    ExpectShown(
        session,
        {{3, 25, "RC Time Constant Calulation"},
         {6, 4, "Please enter the Potential of Charging Source in Volts? " + in.first},
         {7, 4, "Please enter the Time in Seconds after Initiating Charging Voltage? " + in.second},
         {8, 4, "Please enter the Circuit Resistance in Ohms? " + in.third},
         {9, 4, "Please enter the Capacitance in Microfarads? " + in.fourth},
         {12, 4, c.result},
         {23, 16, "Do you want to do another Calculation - y / N ?"}},
        c.result);
  }
}

TEST(TimeConstantsScreen, InductorCurrentUsesTheStoredBase2718) {
  struct Case {
    Inputs volts_ohms_microhenries_seconds;
    std::string result;
  };
  for (const Case& c : {
           Case{{"12", "10", "1000000", "0.1"}, "The current at time .1 = .7584989 Amps"},
           // Thirty time constants: the current is E / R.
           Case{{"12", "10", "1000000", "3"}, "The current at time 3 = 1.2 Amps"},
       }) {
    const Inputs& in = c.volts_ohms_microhenries_seconds;
    ScriptedSession session;
    session.backend.type("2" + in.keys() + "n");
    TimeConstantsScreen(session.console);
    ExpectShown(
        session,
        {{3, 27, "RL Time Constant Calculation"},
         {6, 4, "Please enter the Power Supply Potential in Volts? " + in.first},
         {7, 4, "Please enter the Circuit Resistance in Ohms? " + in.second},
         {8, 4, "Please enter the Inductance in Microhenries ? " + in.third},
         {9, 4, "Please enter the Time in Seconds after initiation of current? " + in.fourth},
         {12, 4, c.result},
         {23, 16, "Do you want to do another Calculation - y / N ?"}},
        c.result);
  }
}

TEST(TimeConstantsScreen, AnyRefusedInputStartsTheScreenAgainWithoutAMessage) {
  const std::string rc_screen =
      ScreenLine(3, 25, "RC Time Constant Calulation") +
      ScreenLine(6, 4, "Please enter the Potential of Charging Source in Volts?");
  const std::string rl_screen =
      ScreenLine(3, 27, "RL Time Constant Calculation") +
      ScreenLine(6, 4, "Please enter the Power Supply Potential in Volts?");
  ExpectRefusedRunsRestart(TimeConstantsScreen,
                           {
                               {"1" + Inputs{"0", "1", "1000000", "1"}.keys(), rc_screen},
                               {"1" + Inputs{"100", "0", "1000000", "1"}.keys(), rc_screen},
                               {"1" + Inputs{"100", "1", "-1000", "1"}.keys(), rc_screen},
                               {"1" + Inputs{"100", "1", "1000000", "uF"}.keys(), rc_screen},
                               {"2" + Inputs{"", "10", "1000000", "0.1"}.keys(), rl_screen},
                               {"2" + Inputs{"12", "ten", "1000000", "0.1"}.keys(), rl_screen},
                               {"2" + Inputs{"12", "10", "0", "0.1"}.keys(), rl_screen},
                               {"2" + Inputs{"12", "10", "1000000", "0"}.keys(), rl_screen},
                           });
}

TEST(TimeConstantsScreen, YesRepeatsTheSameCalculationAndNoLeaves) {
  ScriptedSession session;
  session.backend.type("2" + Inputs{"12", "10", "1000000", "3"}.keys() + "Y" +
                       Inputs{"12", "10", "1000000", "0.1"}.keys() + "y" +
                       Inputs{"24", "10", "1000000", "3"}.keys() + "\r");
  EXPECT_NO_THROW(TimeConstantsScreen(session.console));
  ExpectShown(session, {{3, 27, "RL Time Constant Calculation"},
                        {12, 4, "The current at time 3 = 2.4 Amps"}});
  EXPECT_EQ(session.backend.keysLeft(), 0u);
}

TEST(TimeConstantsScreen, OtherMenuKeysShowTheNoticeAndTheMenuAgain) {
  ExpectNotAnOptionThenSubMenu(TimeConstantsScreen, {"0", "4", "r"}, '3', 10,
                               {{3, 22, "Time Constant Calulations"}});
}

TEST(TimeConstantsScreen, ArithmeticFaultsShowANoticeThenTheQuestion) {
  ExpectArithmeticNotice(TimeConstantsScreen,
                         {
                             // 1E-40 micro-units are 0 farads or henries in single precision.
                             {"1100\r1\r1000000\r1E-40\r", failure::kDivisionByZero, 12},
                             {"212\r10\r1E-40\r0.1\r", failure::kDivisionByZero, 12},
                         });
}

}  // namespace
}  // namespace arcwinder
