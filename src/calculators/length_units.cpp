#include "calculators/length_units.h"

#include "calculators/calculator_screen.h"

namespace arcwinder {

void PrintLengthInFourUnits(Console& console, int row, int column, std::string_view label,
                            const LengthInFourUnits& length) {
  const int numbers_column = column + static_cast<int>(label.size());
  PrintResult(console, row, column, label, length.inches, "inches");
  PrintResult(console, row + 1, numbers_column, "", length.feet, "Feet");
  PrintResult(console, row + 2, numbers_column, "", length.centimeters, "Centimeters");
  PrintResult(console, row + 3, numbers_column, "", length.meters, "Meters");
}

}  // namespace arcwinder
