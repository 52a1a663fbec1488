#pragma once

#include <cmath>
#include <span>
#include <string_view>

#include "console/console.h"
#include "console/failure.h"

namespace arcwinder {

// The steps every calculation screen is made of.

// Moves the cursor to (row, column) and prints the text there, the cursor
// staying behind it.
void PrintAt(Console& console, int row, int column, std::string_view text);

// Thrown when the user presses Escape at a calculator's prompt or SubMenu:
// the main menu catches it and is drawn afresh, as after a declined closing
// question. It is not a Failure: nothing went wrong.
struct LeaveForMainMenu {};

// Clears `row` and asks for one value at (row, column); returns the typed
// item as text. An answer with more after its item (a comma and another
// value) is asked again at the same place, with "Redo from start" shown on
// row 22 until an answer is taken. Escape throws LeaveForMainMenu.
std::string PromptAt(Console& console, int row, int column, std::string_view prompt);

// Blanks a whole row in the current colours; the cursor goes to its start.
void ClearRow(Console& console, int row);

// An overflow or a division by zero inside a calculation: shows its notice
// where the result would go (the row below what the screen has printed,
// row 12 at the earliest) and returns true. Any other failure returns false
// and goes on to the error screen.
bool ShowArithmeticNotice(Console& console, const Failure& failure);

// A typed answer as the single-precision value a screen stores.
float EnteredValue(std::string_view answer);

// At (row, column): the label, the number in its general print form, the unit.
void PrintResult(Console& console, int row, int column, std::string_view label, float value,
                 std::string_view unit);

// The another-calculation question at row 23, column 16; true for y or Y.
bool AskAnother(Console& console);

inline constexpr std::string_view kSelectionPrompt = "Please enter the number of your selection ?";

// A calculator's own menu: heading, numbered entries from row 6 at column 4,
// the selection prompt at row 23, column 20, one key. Returns the key's number
// (0 for any key that is not a digit).
int SubMenu(Console& console, int heading_row, int heading_column, std::string_view heading,
            std::span<const std::string_view> entries,
            std::string_view selection_prompt = kSelectionPrompt);

// The 2-second "That is not an option at this time" notice.
void NotAnOption(Console& console);

// Pi as the calculators compute it on entry, in double precision.
inline double CalculatorPi() {
  return 4.0 * std::atan(1.0);
}

// What a calculator fixes on entry and hands to each of its calculation
// screens for the whole visit.
struct CalculatorVisit {
  double pi = CalculatorPi();
};

// One calculation screen: clears and draws itself, asks its prompts, and
// returns false when its acceptance test fails (the screen then starts again
// at once, without a message) or true once it has printed its results.
using CalculationScreen = bool (*)(Console& console, const CalculatorVisit& visit);

// Runs a calculation screen until the user declines another calculation.
void RunCalculation(Console& console, CalculationScreen screen, const CalculatorVisit& visit);

// A calculator's own menu, entry by entry; the last entry is the return to
// the main menu and has no screen.
struct SubMenuEntry {
  std::string_view text;
  CalculationScreen screen = nullptr;
};

struct SubMenuLayout {
  int heading_row = 3;
  int heading_column = 1;
  std::string_view heading;
  std::string_view selection_prompt = kSelectionPrompt;
  // A key without an entry shows NotAnOption before the menu comes back;
  // false: the menu comes back at once.
  bool notice_for_other_keys = true;
};

// Shows the menu until one calculation has run to a declined question or the
// last entry is chosen; then returns to the main menu. The visit (π among it)
// is fixed on entry and handed to the calculation chosen.
void RunSubMenu(Console& console, const SubMenuLayout& layout,
                std::span<const SubMenuEntry> entries);

}  // namespace arcwinder
