#include "console/number_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "console/failure.h"

namespace arcwinder {
namespace {

// A value and the text its general print form must be, sign position and
// trailing blank included.
template <typename Real>
struct GeneralCase {
  Real value;
  std::string_view expected;
};

template <typename Real>
void expectGeneralForms(const std::vector<GeneralCase<Real>>& cases) {
  for (const auto& c : cases) {
    EXPECT_EQ(generalPrintForm(c.value), c.expected) << "value " << c.value;
  }
}

// A value through a picture: `blanks` blanks before `text`, nothing behind.
template <typename Real>
struct PictureCase {
  std::string_view picture;
  Real value;
  int blanks;
  std::string_view text;
};

template <typename Real>
void expectPictureForms(const std::vector<PictureCase<Real>>& cases) {
  for (const auto& c : cases) {
    const std::string expected =
        std::string(static_cast<size_t>(c.blanks), ' ') + std::string(c.text);
    EXPECT_EQ(picturePrintForm(c.picture, c.value), expected)
        << "value " << c.value << " through \"" << c.picture << "\"";
  }
}

TEST(GeneralPrintForm, SinglePrecisionShowsSevenDigitsFixedOrExponent) {
  expectGeneralForms<float>({
      {0.0f, " 0 "},
      {100.0f, " 100 "},
      {1234567.0f, " 1234567 "},
      {12345678.0f, " 1.234568E+07 "},
      {10000000.0f, " 1E+07 "},
      {0.5f, " .5 "},
      {0.0000001f, " .0000001 "},
      {0.00000012f, " 1.2E-07 "},
      {1.0f / 70.0f, " 1.428571E-02 "},
      {0.1234567f, " .1234567 "},
      {0.01234567f, " 1.234567E-02 "},
      {3.14159265f, " 3.141593 "},
      {-0.000123f, "-.000123 "},
  });
}

TEST(GeneralPrintForm, DoublePrecisionShowsSixteenDigitsWithLetterD) {
  expectGeneralForms<double>({
      {1.0 / 3.0, " .3333333333333333 "},
      {1E17, " 1D+17 "},
      // An exponent of 100 or more gets its hundreds digit.
      {1E100, " 1D+100 "},
      {-1.5E-300, "-1.5D-300 "},
  });
}

TEST(GeneralPrintForm, FixedNotationEndsAtTheDigitLimit) {
  expectGeneralForms<float>({
      {9999999.0f, " 9999999 "},
      {0.000001f, " .000001 "},
      {0.0000001f, " .0000001 "},
      {0.00000001f, " 1E-08 "},
  });
  expectGeneralForms<double>({
      {1E15, " 1000000000000000 "},
      {1E16, " 1D+16 "},
      {1E17, " 1D+17 "},
  });
}

TEST(GeneralPrintForm, RoundsTheStoredBinaryValueWithCarry) {
  expectGeneralForms<float>({
      // Held as 1.99999988079...: the eighth digit 8 carries through every 9.
      {1.9999999f, " 2 "},
      // Held as 999999995904: the carry runs out of the first digit.
      {1E12f, " 1E+12 "},
      // Held as 9.99999904632..., below the halfway point: no carry to 10.
      {9.9999995f, " 9.999999 "},
  });
  expectGeneralForms<double>({
      // 2 - 2^-52 is 1.99999999999999977795...
      {2.0 - std::numeric_limits<double>::epsilon(), " 2 "},
      // 1E120 is held as 9.99999999999999980e119.
      {1E120, " 1D+120 "},
  });
}

TEST(GeneralPrintForm, UsesTheExactValueOfTheStoredBinary) {
  // The smallest single value, 1.40129846432...e-45, widened without loss.
  expectGeneralForms<float>({{std::numeric_limits<float>::denorm_min(), " 1.401298E-45 "}});
  // A single 0.1 (0.100000001490116119...) shown with double's sixteen digits.
  expectGeneralForms<double>({{static_cast<double>(0.1f), " .1000000014901161 "}});
}

TEST(GeneralPrintForm, ValuesWithoutDecimalFormAreFailures) {
  EXPECT_THROW(generalPrintForm(std::numeric_limits<float>::infinity()), Failure);
  EXPECT_THROW(generalPrintForm(-std::numeric_limits<double>::infinity()), Failure);
  EXPECT_THROW(generalPrintForm(std::numeric_limits<double>::quiet_NaN()), Failure);
}

TEST(IntegerPrintForm, SignPositionDigitsAndTrailingBlank) {
  EXPECT_EQ(integerPrintForm(0), " 0 ");
  EXPECT_EQ(integerPrintForm(-5), "-5 ");
  EXPECT_EQ(integerPrintForm(32767), " 32767 ");
  EXPECT_EQ(integerPrintForm(std::numeric_limits<int32_t>::min()), "-2147483648 ");
  EXPECT_EQ(integerPrintForm(std::numeric_limits<int32_t>::max()), " 2147483647 ");
}

TEST(PicturePrintForm, TheProgramsPicturesLayOutTheirValues) {
  expectPictureForms<float>({
      {"#######,###.##", 1234567.5f, 2, "1,234,567.50"},
      {"#######,###.##", 500.25f, 8, "500.25"},
      {"###,###,###,###", 1500000.0f, 6, "1,500,000"},
      {"###,###,###,###", -2.0f, 13, "-2"},
      {"###,###,###,###", 0.4f, 14, "0"},
  });
  expectPictureForms<double>({
      {"####.########", 0.0253302959, 3, "0.02533030"},
      {"####.########", 25330.2959, 0, "%25330.29590000"},
      {"###,###.####", 12345.67891, 1, "12,345.6789"},
      {"###,###.####", 9999999.0, 0, "%9,999,999.0000"},
      {"###,###,###.###", 1E15, 0, "% 1000000000.000D+06"},
  });
}

TEST(PicturePrintForm, RoundsHalfAwayFromZeroOnTheStoredValue) {
  expectPictureForms<float>({
      // Held as 2.67499995...: the third decimal is 4.
      {"###.##", 2.675f, 2, "2.67"},
      // Held exactly: a true half rounds up, not to the even digit.
      {"###.##", 2.625f, 2, "2.63"},
  });
  expectPictureForms<double>({{"###,###,###,###", 0.5, 14, "1"}});
}

TEST(PicturePrintForm, ShowsTheDigitsOfTheStoredBinaryValue) {
  // Single 1234.5678 is held as 1234.5677490234375.
  expectPictureForms<float>({{"####.########", 1234.5678f, 0, "1234.56774902"}});
  expectPictureForms<double>({
      {"####.########", 1234.5678, 0, "1234.56780000"},
      // 0.1 is held as 0.1000000000000000055511151231...
      {"#.######################", 0.1, 0, "0.1000000000000000055511"},
  });
}

TEST(PicturePrintForm, CarryCanAddAnIntegerDigit) {
  expectPictureForms<double>({
      {"#.##", 0.996, 0, "1.00"},
      // 1000.00 needs one column more than the picture has.
      {"###.##", 999.996, 0, "%1000.00"},
  });
}

TEST(PicturePrintForm, SmallValuesShowAZeroBeforeThePoint) {
  expectPictureForms<double>({
      {"###.##", 0.006, 2, "0.01"},
      {"###.##", 0.001, 2, "0.00"},
      // Two decimals cannot reach the fourth place: the value shows as zero.
      {"###.##", 0.0001, 2, "0.00"},
      {"###.##", 0.0, 2, "0.00"},
  });
}

TEST(PicturePrintForm, NegativeValuesTakeASignColumn) {
  expectPictureForms<float>({
      {"#,###,###,###.###", 0.25f, 12, "0.250"},
      {"#,###,###,###.###", -0.25f, 11, "-0.250"},
      {"#######,###.##", -1234567.5f, 1, "-1,234,567.50"},
      // No column is left for the zero before the point.
      {"#.##", -0.5f, 0, "-.50"},
  });
  expectPictureForms<double>({
      {"###,###.####", -9999999.0, 0, "%-9,999,999.0000"},
      {"###,###,###.###", -1E15, 0, "%-1000000000.000D+06"},
  });
}

TEST(PicturePrintForm, PointWithoutDecimalsPrintsThePointAlone) {
  expectPictureForms<double>({{"###.", 12.0, 1, "12."}});
}

TEST(PicturePrintForm, FourColumnsTooManyOverflowFiveSwitchToExponent) {
  expectPictureForms<double>({
      {"####", 12345678.0, 0, "%12345678"},
      {"####", 123456789.0, 0, "% 123D+06"},
  });
}

TEST(PicturePrintForm, ExponentFormKeepsTheMantissaWidth) {
  // Single 1E15 is held as 999999986991104; its exponent letter is E.
  expectPictureForms<float>({{"###,###,###.###", 1E15f, 0, "% 9999999869.911E+05"}});
  expectPictureForms<double>({
      // 999999999989999992832 rounds up to a mantissa of 10.00.
      {"###.##", 9.9999999999E20, 0, "% 10.00D+20"},
      // Exponent 111: only two places, the tens place shows "%".
      {"###,###,###.###", 1E120, 0, "% 1000000000.000D+%1"},
  });
}

}  // namespace
}  // namespace arcwinder
