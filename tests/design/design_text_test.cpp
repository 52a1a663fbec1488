#include "design/design_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "design/decimal_text.h"
#include "design/units.h"

namespace arcwinder {
namespace {

TEST(SignificantText, FourDigitsWithoutExponent) {
  const struct {
    double value;
    const char* text;
  } cases[] = {{152.34, "152.3"},  {0.123449, "0.1234"}, {12346, "12350"}, {219.0, "219.0"},
               {9.99996, "10.00"}, {-0.5, "-0.5000"},    {0, "0"},         {1.234e-5, "0.00001234"},
               {120, "120.0"},     {1e6, "1000000"},     {999.96, "1000"}};
  for (const auto& c : cases) {
    EXPECT_EQ(SignificantText(c.value), c.text) << c.value;
  }
  EXPECT_EQ(SignificantText(std::numeric_limits<double>::quiet_NaN()), "nan");
  EXPECT_EQ(SignificantText(-std::numeric_limits<double>::infinity()), "-inf");
}

TEST(DecimalText, ShortestTextReadsBackExactly) {
  const struct {
    double value;
    const char* text;
  } cases[] = {{4.5, "4.5"},
               {900, "900"},
               {0.1, "0.1"},
               {-2e-7, "-2e-07"},
               {1.5e20, "1.5e+20"},
               {0.00012, "0.00012"},
               {1e15, "1000000000000000"},
               {123456789.125, "123456789.125"},
               {0, "0"}};
  for (const auto& c : cases) EXPECT_EQ(ShortestText(c.value), c.text) << c.value;
  // Doubles spread over the whole range, bit patterns stepped by a large odd
  // number: each written and read back is the same double.
  uint64_t bits = 0x3ff0000000000000u;
  for (int i = 0; i < 20000; ++i) {
    bits = bits * 6364136223846793005u + 1442695040888963407u;
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    if (!std::isfinite(value)) continue;
    const std::string text = ShortestText(value);
    const std::string_view unsigned_text = text[0] == '-' ? std::string_view(text).substr(1) : text;
    const auto read = ReadDecimal(unsigned_text);
    ASSERT_TRUE(read) << text;
    EXPECT_EQ(read->length, unsigned_text.size()) << text;
    EXPECT_EQ(text[0] == '-' ? -read->value : read->value, value) << text;
  }
}

TEST(DecimalText, ReadsTheNumberAtTheStart) {
  const struct {
    const char* text;
    double value;
    size_t length;
  } cases[] = {{"15kV", 15, 2}, {".5 in", 0.5, 2},  {"1.", 1, 2},
               {"2e", 2, 1},    {"1e+3x", 1000, 4}, {"6.25E-1", 0.625, 7}};
  for (const auto& c : cases) {
    const auto read = ReadDecimal(c.text);
    ASSERT_TRUE(read) << c.text;
    EXPECT_EQ(read->value, c.value) << c.text;
    EXPECT_EQ(read->length, c.length) << c.text;
  }
  for (const char* text : {"", "abc", "inf", "nan", ".", "e5", "-1", "1e999"}) {
    EXPECT_FALSE(ReadDecimal(text)) << text;
  }
  EXPECT_EQ(DecimalsText(7.2, 1), "7.2");
  EXPECT_EQ(DecimalsText(0.04, 1), "0.0");
  EXPECT_EQ(DecimalsText(-3.25, 2), "-3.25");
}

TEST(LengthText, InchesOrCentimetres) {
  EXPECT_EQ(LengthText(0.0254 * 12.5, LengthSystem::kImperial), "12.5 in");
  EXPECT_EQ(LengthText(0.3174, LengthSystem::kMetric), "31.7 cm");
}

TEST(Units, WordsAndConversions) {
  EXPECT_EQ(UnitFromWord("kV"), Unit::kKilovolt);
  EXPECT_EQ(UnitFromWord("KV"), Unit::kKilovolt);
  EXPECT_EQ(UnitFromWord("awg"), Unit::kAwg);
  EXPECT_EQ(UnitFromWord("\xC2\xB5"
                         "F"),
            Unit::kMicrofarad);
  EXPECT_EQ(UnitFromWord("\xCE\xBC"
                         "f"),
            Unit::kMicrofarad);
  EXPECT_EQ(UnitFromWord("inch"), std::nullopt);
  EXPECT_EQ(UnitFromWord(""), std::nullopt);
  EXPECT_EQ(UnitWord(Unit::kMicrofarad), "uF");
  EXPECT_DOUBLE_EQ(ToSi({4.5, Unit::kInch}), 0.1143);
  EXPECT_DOUBLE_EQ(ToSi({3, Unit::kFoot}), 0.9144);
  EXPECT_DOUBLE_EQ(ToSi({10, Unit::kNanofarad}), 10e-9);
  EXPECT_DOUBLE_EQ(ToSi({60, Unit::kMilliampere}), 0.06);
  EXPECT_DOUBLE_EQ(ToSi({90, Unit::kDegree}), 3.14159265358979323846 / 2);
  EXPECT_NEAR(ToSi({24, Unit::kAwg}), 0.5106e-3, 0.0001e-3);
  EXPECT_DOUBLE_EQ(FromSi(0.1143, Unit::kInch), 4.5);
  EXPECT_DOUBLE_EQ(FromSi(1e-8, Unit::kNanofarad), 10);
  EXPECT_NEAR(FromSi(ToSi({24, Unit::kAwg}), Unit::kAwg), 24, 1e-12);
  EXPECT_EQ(DimensionOf(Unit::kAwg), Dimension::kWireGauge);
  EXPECT_TRUE(IsMetricLength(Unit::kMillimetre));
  EXPECT_FALSE(IsMetricLength(Unit::kFoot));
}

// What a message offers for a value of each dimension: one word alone, two
// joined by "or", more listed with commas and the last by "or".
TEST(Units, TheWordsOfEachDimensionForAMessage) {
  const struct {
    Dimension dimension;
    const char* words;
  } cases[] = {
      {Dimension::kNumber, ""},
      {Dimension::kLength, "in, cm, mm, m or ft"},
      {Dimension::kWireGauge, "AWG"},
      {Dimension::kCapacitance, "pF, nF or uF"},
      {Dimension::kVoltage, "V or kV"},
      {Dimension::kCurrent, "mA or A"},
      {Dimension::kFrequency, "Hz or kHz"},
      {Dimension::kPower, "W"},
      {Dimension::kRotation, "rpm"},
      {Dimension::kAngle, "degrees"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UnitWords(c.dimension), c.words) << static_cast<int>(c.dimension);
  }
}

}  // namespace
}  // namespace arcwinder
