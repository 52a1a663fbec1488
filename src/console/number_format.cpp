#include "console/number_format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "console/failure.h"

namespace arcwinder {
namespace {

// A non-negative value as decimal digits: the value is `digits` read as an
// integer times ten to the `power`. No leading zeros; zero is "0" with power 0.
struct DigitString {
  std::string digits = "0";
  int power = 0;
};

// What the printer needs to know about the precision a value was held in.
struct Precision {
  int significant_digits;  // 7 single, 16 double
  char exponent_letter;    // 'E' single, 'D' double
};

constexpr Precision kSingle{7, 'E'};
constexpr Precision kDouble{16, 'D'};

bool isZero(const DigitString& number) {
  return number.digits == "0";
}

// Drops trailing zero digits, raising the power by their count; "0" stays "0".
void removeTrailingZeros(DigitString& number) {
  const size_t last = number.digits.find_last_not_of('0');
  if (last == std::string::npos) {
    number = DigitString{};
    return;
  }
  number.power += static_cast<int>(number.digits.size() - 1 - last);
  number.digits.erase(last + 1);
}

// The exact decimal expansion of a double's magnitude. Every binary value has
// a finite expansion of at most 767 significant digits, and the C library
// prints all of them exactly when asked for enough.
DigitString exactDigits(double value) {
  if (value == 0) return DigitString{};
  char text[900];
  std::snprintf(text, sizeof text, "%.800e", std::fabs(value));
  // text is "d.ddd...de±x": one digit, the locale's decimal point (one or
  // more bytes, not always "."), 800 digits, the exponent.
  const std::string_view all(text);
  const size_t e = all.find('e');
  DigitString number;
  number.digits.clear();
  for (const char c : all.substr(0, e)) {
    if (c >= '0' && c <= '9') number.digits += c;
  }
  const int exponent = std::atoi(text + e + 1);
  number.power = exponent - static_cast<int>(number.digits.size() - 1);
  removeTrailingZeros(number);
  return number;
}

// The number of digits before the decimal point (0 or less for a value below
// 1: the count of zeros behind the point before the first digit, negated).
int integerDigitCount(const DigitString& number) {
  return static_cast<int>(number.digits.size()) + number.power;
}

// The digit that stands in the place of ten to the `power`.
char digitAt(const DigitString& number, int power) {
  const int index = integerDigitCount(number) - 1 - power;
  if (isZero(number) || index < 0 || index >= static_cast<int>(number.digits.size())) return '0';
  return number.digits[static_cast<size_t>(index)];
}

// Rounds to at most `count` significant digits, half away from zero on the
// decimal digits themselves. A count below zero leaves nothing: zero.
DigitString roundTo(DigitString number, int count) {
  if (count < 0) return DigitString{};
  const int length = static_cast<int>(number.digits.size());
  if (length > count) {
    const bool round_up = number.digits[static_cast<size_t>(count)] >= '5';
    number.power += length - count;
    number.digits.erase(static_cast<size_t>(count));
    if (round_up) {
      // Add one in the last kept place, carrying to the left.
      int i = count - 1;
      while (i >= 0 && number.digits[static_cast<size_t>(i)] == '9') {
        number.digits[static_cast<size_t>(i)] = '0';
        --i;
      }
      if (i >= 0) {
        ++number.digits[static_cast<size_t>(i)];
      } else {
        number.digits.insert(0, 1, '1');
      }
    }
    if (number.digits.empty()) number.digits = "0";
  }
  removeTrailingZeros(number);
  return number;
}

// Refuses values that have no decimal form: they can only come from a
// calculation that should already have failed.
void requireFinite(double value) {
  if (std::isnan(value)) throw Failure(failure::kIllegalFunctionCall);
  if (std::isinf(value)) throw Failure(failure::kOverflow);
}

// The digits of an exponent's magnitude, at least two (07, 100).
std::string exponentDigits(int exponent) {
  std::string digits = std::to_string(std::abs(exponent));
  if (digits.size() < 2) digits.insert(0, 1, '0');
  return digits;
}

std::string exponentSign(int exponent) {
  return exponent < 0 ? "-" : "+";
}

// Fixed notation of a rounded digit string: .05, 100, 123.4567.
std::string fixedText(const DigitString& number) {
  const int n = static_cast<int>(number.digits.size());
  const int m = integerDigitCount(number);
  if (m <= 0) return "." + std::string(static_cast<size_t>(-m), '0') + number.digits;
  if (m >= n) return number.digits + std::string(static_cast<size_t>(m - n), '0');
  return number.digits.substr(0, static_cast<size_t>(m)) + "." +
         number.digits.substr(static_cast<size_t>(m));
}

// Exponent notation of a rounded digit string: 1.234568E+07, 1D+17.
std::string exponentNotationText(const DigitString& number, char letter) {
  std::string text = number.digits.substr(0, 1);
  if (number.digits.size() > 1) text += "." + number.digits.substr(1);
  const int exponent = integerDigitCount(number) - 1;
  return text + letter + exponentSign(exponent) + exponentDigits(exponent);
}

std::string generalForm(double value, Precision precision) {
  requireFinite(value);
  const DigitString number = roundTo(exactDigits(value), precision.significant_digits);
  const int p = precision.significant_digits;
  const bool fixed = std::abs(number.power) <= p && integerDigitCount(number) <= p;
  const std::string text =
      fixed ? fixedText(number) : exponentNotationText(number, precision.exponent_letter);
  return (value < 0 ? "-" : " ") + text + " ";
}

// The layout a picture asks for.
struct Picture {
  int before_point = 0;  // A: '#' and ',' before the point
  bool grouping = false;
  bool has_point = false;
  int decimals = 0;  // D: '#' after the point
};

Picture readPicture(std::string_view text) {
  Picture picture;
  for (const char c : text) {
    if (c == '.' && !picture.has_point) {
      picture.has_point = true;
    } else if (picture.has_point) {
      if (c == '#') ++picture.decimals;
    } else if (c == '#' || c == ',') {
      ++picture.before_point;
      if (c == ',') picture.grouping = true;
    }
  }
  return picture;
}

int commaCount(int integer_digits, bool grouping) {
  return grouping && integer_digits > 0 ? (integer_digits - 1) / 3 : 0;
}

// The digits in the places ten to the `top` down to ten to the `top - count + 1`,
// with a comma between groups of three counted from the last when grouping.
std::string placeDigits(const DigitString& number, int top, int count, bool grouping) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    const int left = count - i;
    if (grouping && i > 0 && left % 3 == 0) text += ',';
    text += digitAt(number, top - i);
  }
  return text;
}

// The point and the picture's decimals of a rounded value; empty without a point.
std::string decimalPart(const DigitString& number, const Picture& picture, int lowest_integer) {
  if (!picture.has_point) return {};
  return "." + placeDigits(number, lowest_integer - 1, picture.decimals, false);
}

// A value too wide for its picture by five columns or more: the mantissa keeps
// A - 1 integer digits (one column for the sign) and the picture's decimals.
std::string pictureExponentForm(const DigitString& exact, bool negative, const Picture& picture,
                                char letter) {
  int mantissa_digits = std::max(picture.before_point - 1, 0);
  if (mantissa_digits + picture.decimals == 0) mantissa_digits = 1;
  const DigitString number = roundTo(exact, mantissa_digits + picture.decimals);
  const int top = integerDigitCount(number) - 1;
  const int exponent = top - (mantissa_digits - 1);

  std::string text = "%";
  if (negative) {
    text += '-';
  } else if (picture.before_point > 0) {
    text += ' ';
  }
  text += placeDigits(number, top, mantissa_digits, false);
  text += decimalPart(number, picture, top - mantissa_digits + 1);
  // The field has room for two exponent digits: from 100 on the units digit
  // keeps its place and the tens place shows "%".
  std::string digits = exponentDigits(exponent);
  if (digits.size() > 2) digits = "%" + digits.substr(digits.size() - 1);
  return text + letter + exponentSign(exponent) + digits;
}

std::string pictureForm(std::string_view picture_text, double value, Precision precision) {
  requireFinite(value);
  const Picture picture = readPicture(picture_text);
  const bool negative = value < 0;
  const DigitString exact = exactDigits(value);
  const DigitString number = roundTo(exact, integerDigitCount(exact) + picture.decimals);

  const int integer_digits = isZero(number) ? 0 : std::max(integerDigitCount(number), 0);
  const int needed =
      (negative ? 1 : 0) + integer_digits + commaCount(integer_digits, picture.grouping);
  const int overflow = needed - picture.before_point;
  if (overflow >= 5)
    return pictureExponentForm(exact, negative, picture, precision.exponent_letter);

  std::string body = negative ? "-" : "";
  int spare = std::max(-overflow, 0);
  if (integer_digits == 0 && spare > 0) {
    body += '0';
    --spare;
  }
  body += placeDigits(number, integer_digits - 1, integer_digits, picture.grouping);
  body += decimalPart(number, picture, 0);
  if (overflow > 0) return "%" + body;
  return std::string(static_cast<size_t>(spare), ' ') + body;
}

}  // namespace

std::string generalPrintForm(float value) {
  return generalForm(value, kSingle);
}

std::string generalPrintForm(double value) {
  return generalForm(value, kDouble);
}

std::string integerPrintForm(int32_t value) {
  const int64_t wide = value;
  return (wide < 0 ? "-" : " ") + std::to_string(wide < 0 ? -wide : wide) + " ";
}

std::string picturePrintForm(std::string_view picture, float value) {
  return pictureForm(picture, value, kSingle);
}

std::string picturePrintForm(std::string_view picture, double value) {
  return pictureForm(picture, value, kDouble);
}

}  // namespace arcwinder
