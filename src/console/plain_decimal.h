#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace arcwinder {

// A decimal number in its plain written form and how many characters of the
// text it takes.
struct PlainDecimal {
  double value = 0;
  size_t length = 0;
};

// Reads the plain form a text begins with: digits with at most one point
// (at least one digit), then perhaps an exponent of E or e, an optional sign
// and digits (a letter without digits behind it is not taken). The value is
// correctly rounded, as strtod gives it. Nothing when the text does not begin
// with a number in this form or its value is out of the double range (too
// large, or too small to be anything but zero).
std::optional<PlainDecimal> ReadPlainDecimal(std::string_view text);

}  // namespace arcwinder
