#include "shell/selection_editor.h"

#include <algorithm>
#include <cmath>

#include "calculators/checked_arithmetic.h"

namespace arcwinder {
namespace {

const std::string kEnter(1, '\r');
const std::string kBackspace(1, '\b');

// Where a presentation keeps its selection field and its clock.
struct MenuPlaces {
  int field_row;
  int first_column;  // the first key's column; the second key's is one further
  int clock_row;
  int clock_column;
};

constexpr MenuPlaces kGraphicsPlaces{23, 58, 5, 71};
constexpr MenuPlaces kTextPlaces{38, 59, 8, 67};

const MenuPlaces& PlacesOf(MenuPresentation presentation) {
  return presentation == MenuPresentation::kText ? kTextPlaces : kGraphicsPlaces;
}

std::string FoldToUpper(std::string key) {
  for (char& ch : key) {
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  }
  return key;
}

int16_t NumberOf(const std::string& text) {
  return RoundToInt16(parseNumber(text));
}

// The editor's restart point: a blank field (the text menu also repaints its
// date in the field colours).
void ClearField(Console& console, MenuPresentation presentation) {
  const MenuPlaces& places = PlacesOf(presentation);
  if (presentation == MenuPresentation::kText) {
    console.setColours(14, 1);
    PrintLineAt(console, 8, 14, console.dateText());
  }
  PrintLineAt(console, places.field_row, places.first_column, " ");
}

// Shows the time of day when its rounded second has changed since it was
// last shown; the text menu's cursor goes back to the selection field.
void UpdateClock(ShellState& state, MenuPresentation presentation) {
  Console& console = state.console;
  const int32_t second = RoundToInt32(console.secondsOfDay());
  if (second == state.last_clock_second) return;
  state.last_clock_second = second;
  const MenuPlaces& places = PlacesOf(presentation);
  console.setCursor(places.clock_row, places.clock_column, false);
  console.printText(console.timeText());
  if (presentation == MenuPresentation::kText) {
    console.setCursor(places.field_row, places.first_column, true);
  }
}

// Waits for the first key with the clock running. Between clock updates the
// wait blocks until a key comes or the shown second is due to change.
std::string WaitForFirstKey(ShellState& state, MenuPresentation presentation) {
  Console& console = state.console;
  for (;;) {
    UpdateClock(state, presentation);
    std::string key = console.pollKey();
    if (!key.empty()) return key;
    console.waitForKeyFor(SecondsUntilClockChanges(console.secondsOfDay()));
  }
}

}  // namespace

double SecondsUntilClockChanges(double seconds_of_day) {
  // The shown second changes when the time of day passes the next half second.
  // The margin is more than the clock's hundredth, so that a wait ending
  // right on the half second does not see the old second again.
  constexpr double kMargin = 0.02;
  const double next_change = std::floor(seconds_of_day + 0.5) + 0.5;
  return std::clamp(next_change - seconds_of_day + kMargin, kMargin, 1.0 + kMargin);
}

std::optional<Selection> RunSelectionEditor(ShellState& state, MenuPresentation presentation) {
  Console& console = state.console;
  const MenuPlaces& places = PlacesOf(presentation);
  const bool text_menu = presentation == MenuPresentation::kText;
  const int row = places.field_row;
  const int first_column = places.first_column;
  const int second_column = first_column + 1;

  for (;;) {
    ClearField(console, presentation);
    const std::string first = FoldToUpper(WaitForFirstKey(state, presentation));
    const int16_t first_number = NumberOf(first);
    if (first != "H" && first_number == 0) continue;
    PrintLineAt(console, row, first_column, first);

    for (;;) {
      PrintLineAt(console, row, second_column, " ");
      console.setCursor(row, second_column);
      // A key without a character (character 0 and its scan code) counts by
      // its character 0, so the selection stays within its two columns.
      std::string second = console.waitKey().substr(0, 1);
      if (text_menu) second = FoldToUpper(second);
      if (second == kBackspace) break;
      if (second == kEnter) return Selection{first, first_number};
      if (text_menu && second == "H") continue;

      Selection selection{first + second, NumberOf(first + second)};
      // After H only Enter and Backspace count.
      if (selection.number == 0) continue;

      if (text_menu) {
        PrintLineAt(console, row, first_column, selection.text);
        const std::string confirm = console.waitKey();
        if (confirm == kEnter) return selection;
        if (confirm == kBackspace) continue;
        console.setCursor(row, first_column);
        console.printText("  ");
        return std::nullopt;
      }
      console.setCursor(row, first_column - 1);
      console.printNumber(int32_t{selection.number}, true);
      if (console.waitKey() == kBackspace) continue;
      return selection;
    }
  }
}

}  // namespace arcwinder
