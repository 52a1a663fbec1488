#include <locale.h>

#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/failure.h"

namespace arcwinder {
namespace {

// Blanks, tabs, line feeds and carriage returns may stand anywhere in a
// number ("1 000" is 1000) and are stepped over.
bool isIgnored(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// A position in the text being read.
struct Reader {
  std::string_view text;
  size_t position = 0;
};

// The next character that counts, or '\0' at the end of the text.
char peek(Reader& reader) {
  while (reader.position < reader.text.size() && isIgnored(reader.text[reader.position])) {
    ++reader.position;
  }
  return reader.position < reader.text.size() ? reader.text[reader.position] : '\0';
}

void advance(Reader& reader) {
  peek(reader);
  if (reader.position < reader.text.size()) ++reader.position;
}

char upper(char c) {
  return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

bool isDecimalDigit(char c) {
  return c >= '0' && c <= '9';
}

// The value of c as a digit in `base` (8 or 16), or -1 when it is none.
int digitValue(char c, int base) {
  int value = -1;
  if (isDecimalDigit(c)) {
    value = c - '0';
  } else if (upper(c) >= 'A' && upper(c) <= 'F') {
    value = upper(c) - 'A' + 10;
  }
  return value < base ? value : -1;
}

// Appends the decimal digits that follow; tells whether there was any.
bool takeDigits(Reader& reader, std::string& collected) {
  bool any = false;
  // A run of digits at a time; the ignored characters between runs are
  // stepped over by peek.
  while (isDecimalDigit(peek(reader))) {
    const size_t start = reader.position;
    size_t end = start;
    while (end < reader.text.size() && isDecimalDigit(reader.text[end])) ++end;
    collected.append(reader.text.substr(start, end - start));
    reader.position = end;
    any = true;
  }
  return any;
}

// "&H1F" (hexadecimal) or "&17" / "&O17" (octal), the ampersand not yet taken.
double readBasedInteger(Reader& reader) {
  advance(reader);
  int base = 8;
  if (upper(peek(reader)) == 'H') {
    base = 16;
    advance(reader);
  } else if (upper(peek(reader)) == 'O') {
    advance(reader);
  }
  double value = 0;
  for (int digit = digitValue(peek(reader), base); digit >= 0;
       digit = digitValue(peek(reader), base)) {
    value = value * base + digit;
    advance(reader);
  }
  return value;
}

// The powers of ten a double holds exactly.
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr size_t kMostExactPlaces = 22;
constexpr uint64_t kLargestExactWhole = uint64_t{1} << 53;
constexpr ptrdiff_t kMostWholeDigits = 19;  // any 19 digits fit in 64 bits

// A number written as plain digits with at most one point, short enough that
// its digits and its power of ten are exact doubles (the way table files hold
// them), is converted straight from the text in one correctly rounded step;
// for anything else (an exponent, ignored characters, many digits) nothing,
// and the general reading below decides.
std::optional<double> readPlainDecimal(const Reader& reader) {
  const std::string_view rest = reader.text.substr(reader.position);
  if (rest.empty() || (!isDecimalDigit(rest.front()) && rest.front() != '.')) return std::nullopt;
  const char* const begin = rest.data();
  const char* const end = begin + rest.size();
  // The digits, point left out, as a whole number, and how many of them
  // stand after the point.
  const char* stop = begin;
  uint64_t whole = 0;
  while (stop != end && isDecimalDigit(*stop))
    whole = whole * 10 + static_cast<uint64_t>(*stop++ - '0');
  const bool has_point = stop != end && *stop == '.';
  size_t places = 0;
  if (has_point) {
    const char* const fraction = ++stop;
    while (stop != end && isDecimalDigit(*stop))
      whole = whole * 10 + static_cast<uint64_t>(*stop++ - '0');
    places = static_cast<size_t>(stop - fraction);
  }
  const ptrdiff_t digit_count = (stop - begin) - (has_point ? 1 : 0);
  if (digit_count == 0) return std::nullopt;
  const bool exponent = stop != end && (*stop == 'E' || *stop == 'e');
  if (exponent || digit_count > kMostWholeDigits || whole > kLargestExactWhole ||
      places > kMostExactPlaces) {
    return std::nullopt;
  }
  // A whole number and a power of ten that a double holds exactly: the
  // division is the one rounding step, so it rounds correctly.
  const double value = static_cast<double>(whole) / kExactPowersOfTen[places];
  // The number might go on past where the plain form ends: after an ignored
  // character, or into an exponent the plain form did not take ("1D3",
  // "1E 3").
  if (stop != end && (isIgnored(*stop) || upper(*stop) == 'E' || upper(*stop) == 'D')) {
    return std::nullopt;
  }
  return value;
}

// Digits with at most one point, then an exponent (E or D, optional sign,
// digits); the collected text is converted in one correctly rounded step.
double readDecimal(Reader& reader) {
  if (const std::optional<double> plain = readPlainDecimal(reader)) return *plain;
  std::string collected;
  bool any_digit = takeDigits(reader, collected);
  if (peek(reader) == '.') {
    collected += '.';
    advance(reader);
    any_digit = takeDigits(reader, collected) || any_digit;
  }
  if (!any_digit) return 0;

  const char letter = upper(peek(reader));
  if (letter == 'E' || letter == 'D') {
    advance(reader);
    std::string exponent = "e";
    if (peek(reader) == '+' || peek(reader) == '-') {
      exponent += peek(reader);
      advance(reader);
    }
    // A letter with no digits behind it adds nothing to the number.
    if (takeDigits(reader, exponent)) collected += exponent;
  }
  // The collected text always uses "." as its point, whatever decimal point
  // the user's locale (which the terminal takes on) names.
  static const locale_t kPlainNumbers = newlocale(LC_ALL_MASK, "C", locale_t{});
  return strtod_l(collected.c_str(), nullptr, kPlainNumbers);
}

}  // namespace

double parseNumber(std::string_view text) {
  Reader reader{text};
  bool negative = false;
  if (peek(reader) == '+' || peek(reader) == '-') {
    negative = peek(reader) == '-';
    advance(reader);
  }
  const double magnitude = peek(reader) == '&' ? readBasedInteger(reader) : readDecimal(reader);
  // A number beyond the double range is the program's overflow failure; one
  // too small to hold is simply zero.
  if (std::isinf(magnitude)) throw Failure(failure::kOverflow);
  if (magnitude == 0) return 0;
  return negative ? -magnitude : magnitude;
}

}  // namespace arcwinder
