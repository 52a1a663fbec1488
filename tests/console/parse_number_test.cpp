#include <gtest/gtest.h>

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

TEST(ParseNumber, ANumberBeyondTheDoubleRangeIsAnOverflow) {
  for (const std::string_view text : {"1E400", "-1.8E308", "1D99999999999999999999"}) {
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
