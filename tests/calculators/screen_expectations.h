#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/failure.h"
#include "support/scripted_session.h"

namespace arcwinder::testing {

// A text the screen should show at (row, column).
struct Shown {
  int row = 0;
  int column = 0;
  std::string text;
};

// Checks every text at its place; a mismatch shows the whole screen.
inline void ExpectShown(const ScriptedSession& session, const std::vector<Shown>& shown,
                        const std::string& context = {}) {
  for (const Shown& item : shown) {
    EXPECT_EQ(session.textAt(item.row, item.column, static_cast<int>(item.text.size())), item.text)
        << context << " at row " << item.row << ", column " << item.column << "\n"
        << session.screenText();
  }
}

// One row as ScriptedSession::screenText shows it: a text at (row, column)
// and nothing else on that row.
inline std::string ScreenLine(int row, int column, const std::string& text) {
  return std::to_string(row) + ": " + std::string(column - 1, ' ') + text + "\n";
}

// Runs a screen on the keys already typed; the number of the failure it
// raised, 0 when it raised none.
inline int FailureRaisedBy(ScriptedSession& session, void (*screen)(Console&)) {
  try {
    screen(session.console);
  } catch (const Failure& failure) {
    return failure.error_number;
  }
  return 0;
}

// Remembers whether `text` was ever on the screen at (row, column) when the
// screen was presented, for texts the program later replaces.
inline void WatchFor(ScriptedSession& session, int row, int column, std::string text, bool& seen) {
  seen = false;
  session.backend.onPresent([&session, row, column, text, &seen](const DisplayModel&) {
    if (session.textAt(row, column, static_cast<int>(text.size())) == text) seen = true;
  });
}

}  // namespace arcwinder::testing
