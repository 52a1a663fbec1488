#pragma once

#include <span>
#include <string_view>

#include "console/console.h"

namespace arcwinder {

// The steps every calculation screen is made of.

// Moves the cursor to (row, column) and prints the text there, the cursor
// staying behind it.
void PrintAt(Console& console, int row, int column, std::string_view text);

// Moves the cursor to (row, column) and asks for one value; returns the typed
// item as text.
std::string PromptAt(Console& console, int row, int column, std::string_view prompt);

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

}  // namespace arcwinder
