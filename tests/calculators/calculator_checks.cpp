#include "calculators/calculator_checks.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "support/scripted_session.h"

namespace arcwinder::testing {
namespace {

const std::string kQuestion = "Do you want to do another Calculation - y / N ?";
const std::string kNotAnOption = "That is not an option at this time";

// Keys as a failure message can show them: Enter and Escape spelled out, so
// they do not move the terminal's cursor.
std::string Spelled(const std::string& keys) {
  std::string spelled;
  for (const char key : keys) {
    if (key == '\r') {
      spelled += "\\r";
    } else if (key == '\x1b') {
      spelled += "\\x1b";
    } else {
      spelled += key;
    }
  }
  return spelled;
}

// Adds the calling line to every failure a check reports.
::testing::ScopedTrace TraceOf(const CalledFrom& called_from) {
  return ::testing::ScopedTrace(called_from.file_name(), static_cast<int>(called_from.line()),
                                "called from here");
}

}  // namespace

void ExpectSubMenu(ScreenProcedure screen, char leave_key, const std::vector<Shown>& shown,
                   CalledFrom called_from) {
  const auto trace = TraceOf(called_from);
  ScriptedSession session;
  ASSERT_TRUE(ScreenReturns(session, screen, std::string(1, leave_key)));
  EXPECT_EQ(session.backend.keysLeft(), 0u);
  ExpectShown(session, shown, "submenu");
}

void ExpectWorkedExamples(ScreenProcedure screen, const std::vector<WorkedExample>& examples,
                          CalledFrom called_from) {
  const auto trace = TraceOf(called_from);
  for (const WorkedExample& example : examples) {
    const std::string context = std::string("calculation ") + example.menu_key;
    ScriptedSession session;
    ASSERT_TRUE(ScreenReturns(session, screen, Keys(example.menu_key, example.answers) + "n"))
        << context << "\n"
        << session.screenText();
    ExpectShown(session, example.shown, context);
    EXPECT_EQ(session.textAt(23, 16, static_cast<int>(kQuestion.size())), kQuestion) << context;
  }
}

void ExpectRefusedAnswersRestart(ScreenProcedure screen, const std::vector<WorkedExample>& examples,
                                 CalledFrom called_from) {
  const auto trace = TraceOf(called_from);
  // The refusals take turns over all the answers of all the examples.
  const std::vector<std::string> refused = {"0", "abc", "-1", ""};
  std::size_t variant = 0;
  for (const WorkedExample& example : examples) {
    ScriptedSession fresh;
    ASSERT_FALSE(ScreenReturns(fresh, screen, std::string(1, example.menu_key)));
    for (std::size_t i = 0; i < example.answers.size(); ++i) {
      std::vector<std::string> answers = example.answers;
      answers[i] = refused[variant++ % refused.size()];
      ScriptedSession session;
      ASSERT_FALSE(ScreenReturns(session, screen, Keys(example.menu_key, answers)));
      EXPECT_EQ(session.screenText(), fresh.screenText())
          << "calculation " << example.menu_key << ", answer " << i + 1 << " \"" << answers[i]
          << "\"";
    }
  }
}

void ExpectRefusedRunsRestart(ScreenProcedure screen, const std::vector<RefusedRun>& runs,
                              CalledFrom called_from) {
  const auto trace = TraceOf(called_from);
  for (const RefusedRun& run : runs) {
    ScriptedSession session;
    EXPECT_FALSE(ScreenReturns(session, screen, run.keys)) << Spelled(run.keys);
    EXPECT_EQ(session.screenText(), run.screen) << Spelled(run.keys);
  }
}

void ExpectYesRepeats(ScreenProcedure screen, const std::string& first_run,
                      const std::string& second_run, const std::vector<Shown>& shown,
                      CalledFrom called_from) {
  const auto trace = TraceOf(called_from);
  for (const std::string yes : {"y", "Y"}) {
    ScriptedSession session;
    ASSERT_TRUE(ScreenReturns(session, screen, first_run + yes + second_run + "n")) << yes;
    ExpectShown(session, shown, yes);
    EXPECT_EQ(session.backend.keysLeft(), 0u) << yes;
  }
}

void ExpectOtherKeysDecline(ScreenProcedure screen, const std::string& calculation,
                            const std::vector<std::string>& keys, CalledFrom called_from) {
  const auto trace = TraceOf(called_from);
  for (const std::string& no : keys) {
    const std::string context = Spelled(calculation) + " then " + Spelled(no);
    ScriptedSession session;
    EXPECT_TRUE(ScreenReturns(session, screen, calculation + no)) << context;
    EXPECT_EQ(session.backend.keysLeft(), 0u) << context;
    EXPECT_EQ(session.textAt(23, 16, static_cast<int>(kQuestion.size())), kQuestion) << context;
  }
}

void ExpectNotAnOptionThenSubMenu(ScreenProcedure screen, const std::vector<std::string>& bad_keys,
                                  char leave_key, double leave_at_s,
                                  const std::vector<Shown>& shown, CalledFrom called_from) {
  const auto trace = TraceOf(called_from);
  for (const std::string& key : bad_keys) {
    const std::string context = Spelled(key);
    ScriptedSession session;
    bool noticed = false;
    WatchFor(session, 15, 22, kNotAnOption, noticed);
    session.backend.typeAt(0, key);
    session.backend.typeAt(leave_at_s, std::string(1, leave_key));
    ASSERT_TRUE(ScreenReturns(session, screen, "")) << context;
    EXPECT_TRUE(noticed) << context;
    ExpectShown(session, shown, context);
    EXPECT_DOUBLE_EQ(session.backend.now(), leave_at_s) << context;
  }
}

void ExpectNotAnOptionForTwoSeconds(ScreenProcedure screen,
                                    const std::vector<std::string>& bad_keys,
                                    const std::vector<Shown>& shown, CalledFrom called_from) {
  const auto trace = TraceOf(called_from);
  for (const std::string& key : bad_keys) {
    const std::string context = Spelled(key);
    ScriptedSession session;
    bool noticed = false;
    WatchFor(session, 15, 22, kNotAnOption, noticed);
    EXPECT_FALSE(ScreenReturns(session, screen, key)) << context;
    EXPECT_TRUE(noticed) << context;
    EXPECT_DOUBLE_EQ(session.backend.now(), 2) << context;
    ExpectShown(session, shown, context);
  }
}

void ExpectArithmeticNotice(ScreenProcedure screen, const std::vector<NoticedRun>& runs,
                            CalledFrom called_from) {
  const auto trace = TraceOf(called_from);
  for (const NoticedRun& run : runs) {
    const std::string context = Spelled(run.keys);
    const std::string notice = run.error_number == failure::kOverflow
                                   ? "The result is too large to show (overflow)"
                                   : "Division by zero";
    ScriptedSession session;
    EXPECT_TRUE(ScreenReturns(session, screen, run.keys + "n")) << context;
    EXPECT_EQ(session.rowText(run.notice_row), std::string(3, ' ') + notice)
        << context << "\n"
        << session.screenText();
    EXPECT_EQ(session.textAt(23, 16, static_cast<int>(kQuestion.size())), kQuestion) << context;
    EXPECT_EQ(session.backend.keysLeft(), 0u) << context;
  }
}

}  // namespace arcwinder::testing
