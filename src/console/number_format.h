#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace arcwinder {

// The general print form of a real: a sign position ("-" or a blank), at most
// 7 (single) or 16 (double) significant digits in fixed or exponent notation
// ("E" single, "D" double), and one trailing blank.
std::string generalPrintForm(float value);
std::string generalPrintForm(double value);

// The integer form: a sign position, the digits, one trailing blank.
std::string integerPrintForm(int32_t value);

// A real laid out by a picture of '#', ',' and '.' characters; nothing is
// added behind the field.
std::string picturePrintForm(std::string_view picture, float value);
std::string picturePrintForm(std::string_view picture, double value);

}  // namespace arcwinder
