#include "console/plain_decimal.h"

#include <charconv>
#include <cstdint>
#include <system_error>

namespace arcwinder {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

size_t DigitsFrom(std::string_view text, size_t at) {
  while (at < text.size() && IsDigit(text[at])) ++at;
  return at;
}

// The powers of ten a double holds exactly.
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kLargestExactPower = 22;
constexpr uint64_t kLargestExactWhole = uint64_t{1} << 53;
constexpr int kMostWholeDigits = 19;  // any 19 digits fit in 64 bits

// The value of a number whose digits, point left out, make a whole number
// that a double holds exactly, scaled by a power of ten that it holds
// exactly: one multiplication or division then rounds correctly, as it is
// the one rounding step of exact operands. Nothing for any other number.
std::optional<double> ExactValue(std::string_view mantissa, std::string_view exponent) {
  uint64_t whole = 0;
  int significant_digits = 0;
  int scale = 0;
  bool after_point = false;
  for (const char c : mantissa) {
    if (c == '.') {
      after_point = true;
      continue;
    }
    if (whole != 0 || c != '0') ++significant_digits;
    if (significant_digits > kMostWholeDigits) return std::nullopt;
    whole = whole * 10 + static_cast<uint64_t>(c - '0');
    if (after_point) --scale;
  }
  if (whole > kLargestExactWhole) return std::nullopt;
  if (!exponent.empty()) {
    const bool negative = exponent.front() == '-';
    if (exponent.front() == '-' || exponent.front() == '+') exponent.remove_prefix(1);
    if (exponent.size() > 4) return std::nullopt;
    int power = 0;
    for (const char c : exponent) power = power * 10 + (c - '0');
    scale += negative ? -power : power;
  }
  if (whole == 0) return 0.0;
  if (scale < -kLargestExactPower || scale > kLargestExactPower) return std::nullopt;
  const double value = static_cast<double>(whole);
  return scale < 0 ? value / kExactPowersOfTen[-scale] : value * kExactPowersOfTen[scale];
}

}  // namespace

std::optional<PlainDecimal> ReadPlainDecimal(std::string_view text) {
  size_t at = DigitsFrom(text, 0);
  bool any_digit = at > 0;
  if (at < text.size() && text[at] == '.') {
    const size_t point = at;
    at = DigitsFrom(text, point + 1);
    any_digit = any_digit || at > point + 1;
  }
  if (!any_digit) return std::nullopt;
  const size_t mantissa_end = at;
  size_t exponent_begin = at;
  if (at < text.size() && (text[at] == 'E' || text[at] == 'e')) {
    size_t digits = at + 1;
    if (digits < text.size() && (text[digits] == '+' || text[digits] == '-')) ++digits;
    const size_t digits_end = DigitsFrom(text, digits);
    if (digits_end > digits) {
      exponent_begin = at + 1;
      at = digits_end;
    }
  }
  const std::string_view exponent =
      exponent_begin < at ? text.substr(exponent_begin, at - exponent_begin) : std::string_view{};
  if (const std::optional<double> exact = ExactValue(text.substr(0, mantissa_end), exponent)) {
    return PlainDecimal{*exact, at};
  }
  // Any other number: the library's correctly rounded conversion, which reads
  // this same form.
  double value = 0;
  const auto [stop, error] = std::from_chars(text.data(), text.data() + at, value);
  if (error != std::errc{} || stop != text.data() + at) return std::nullopt;
  return PlainDecimal{value, at};
}

}  // namespace arcwinder
