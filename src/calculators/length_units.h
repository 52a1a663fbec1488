#pragma once

#include <string_view>

#include "console/console.h"

namespace arcwinder {

// A length as the winding screens give it, in each of their four units.
struct LengthInFourUnits {
  float inches = 0;
  float feet = 0;
  float centimeters = 0;
  float meters = 0;
};

// Prints the length one unit a row, from (row, column) down: the label and the
// inches, then the feet, centimeters and meters, their numbers starting in the
// column where the label ends.
void PrintLengthInFourUnits(Console& console, int row, int column, std::string_view label,
                            const LengthInFourUnits& length);

}  // namespace arcwinder
