#include <gtest/gtest.h>
#include <locale.h>

#include <cstdlib>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/failure.h"

namespace arcwinder {
namespace {

struct ParseCase {
  std::string_view text;
  double expected;
};

TEST(ParseNumber, ReadsTheNumberATextBeginsWith) {
  const std::vector<ParseCase> cases = {
      // Decimal numbers and their exponents.
      {"60", 60},
      {"+7", 7},
      {"-.5", -0.5},
      {"1.5E3", 1500},
      {"1.5d3", 1500},
      {"1D2", 100},
      {"2.5e-3", 2.5e-3},
      {"1.5E+2", 150},
      // Blanks, tabs, line feeds and carriage returns count for nothing.
      {"1 000", 1000},
      {" \t4\r\n2 ", 42},
      {"- 1 . 5 e 3", -1500},
      // Hexadecimal and octal integers.
      {"&H1F", 31},
      {"&h1f", 31},
      {"&H1D", 29},
      {"&HFFFF", 65535},
      {"&O17", 15},
      {"&17", 15},
      // Reading stops at the first character that cannot continue.
      {"7x", 7},
      {"12abc", 12},
      {"3.5V", 3.5},
      {"1.2.3", 1.2},
      {"1E", 1},
      {"1E+", 1},
      {"2Ex", 2},
      {"&18", 1},
      {"&H1G", 1},
      {"+-5", 0},
      // No digits at the start: zero.
      {"", 0},
      {"x7", 0},
      {"abc", 0},
      {".", 0},
      {"-", 0},
      {"H", 0},
      {"E5", 0},
      {"&", 0},
      {"&H", 0},
      // Too small to hold is zero, not a failure.
      {"1E-400", 0},
      // Long texts convert in one correctly rounded step.
      {"123456789012345678901234567890", 123456789012345678901234567890.0},
      {"0.1000000000000000055511151231257827", 0.1},
      {"1.7976931348623157E308", 1.7976931348623157E308},
  };
  for (const ParseCase& c : cases) {
    EXPECT_EQ(parseNumber(c.text), c.expected) << "text \"" << c.text << "\"";
  }
}

// Numbers as table files hold them are converted straight from their text;
// every one must come out as the one correctly rounded conversion does (the
// compiler's, for the literals here), on both sides of where a whole number
// or a power of ten stops being exact in a double.
TEST(ParseNumber, PlainNumbersAreCorrectlyRounded) {
  const std::vector<ParseCase> cases = {
      {"0.000253302959", 0.000253302959},
      {"30.0003", 30.0003},
      {"9999.9001", 9999.9001},
      {"000123.4500", 123.45},
      {"5.", 5},
      {"7e0", 7},
      {"1e+005", 1e5},
      {"0e9999", 0},
      {"0.00000", 0},
      // The largest whole number a double holds exactly, and beyond it: ties
      // go to the even neighbour.
      {"9007199254740992", 9007199254740992.0},
      {"9007199254740993", 9007199254740992.0},
      {"9007199254740995", 9007199254740996.0},
      {"1234567890123456789", 1234567890123456789.0},
      {"12345678901234567890", 12345678901234567890.0},
      // The largest and smallest powers of ten a double holds exactly, and
      // one step beyond each.
      {"1e22", 1e22},
      {"1e23", 1e23},
      {"3e-22", 3e-22},
      {"3e-23", 3e-23},
      {"0.0000000000000000000001", 1e-22},
      {"0.00000000000000000000001", 1e-23},
      {"8.98846567431158e307", 8.98846567431158e307},
      {"2.2250738585072011e-308", 2.2250738585072011e-308},
      {"4.9e-324", 4.9e-324},
      {"2.4703282292062328e-324", 4.9406564584124654e-324},
      {"2.4703282292062327e-324", 0},
      {"1.7976931348623158e308", 1.7976931348623157e308},
      {"1.00000000000000011102230246251565404236316680908203125",
       1.00000000000000011102230246251565404236316680908203125},
      {"1.00000000000000011102230246251565404236316680908203126",
       1.00000000000000011102230246251565404236316680908203126},
      // The number goes on past its plain form.
      {"2.5E 2", 250},
      {"1 5e1", 150},
      {"1.5D1", 15},
      {"4.5e-", 4.5},
  };
  for (const ParseCase& c : cases) {
    EXPECT_EQ(parseNumber(c.text), c.expected) << "text \"" << c.text << "\"";
  }
}

// Generated numbers of every length of digits, point position and exponent
// around the range a double holds exactly convert as the C library does.
TEST(ParseNumber, PlainNumbersConvertAsTheLibraryDoes) {
  static const locale_t kPlainNumbers = newlocale(LC_ALL_MASK, "C", locale_t{});
  std::mt19937_64 random(20261231);
  for (int i = 0; i < 100000; ++i) {
    const int digit_count = 1 + static_cast<int>(random() % 24);
    std::string text;
    for (int d = 0; d < digit_count; ++d) text += static_cast<char>('0' + random() % 10);
    const size_t point = random() % (text.size() + 2);
    if (point <= text.size()) text.insert(point, ".");
    if (random() % 2 == 0) text += "e" + std::to_string(static_cast<int>(random() % 61) - 30);
    if (text == ".") continue;
    EXPECT_EQ(parseNumber(text), strtod_l(text.c_str(), nullptr, kPlainNumbers))
        << "text \"" << text << "\"";
  }
}

TEST(ParseNumber, ANumberBeyondTheDoubleRangeIsAnOverflow) {
  for (const std::string_view text :
       {"1E400", "-1.8E308", "1D99999999999999999999", "1.7976931348623159e308", "1e99999"}) {
    try {
      parseNumber(text);
      ADD_FAILURE() << "no failure for \"" << text << "\"";
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.error_number, failure::kOverflow) << "text \"" << text << "\"";
    }
  }
}

}  // namespace
}  // namespace arcwinder
