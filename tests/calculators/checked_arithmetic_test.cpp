/*
 * Checks the numeric edges of rounding, division and narrowing to single precision: ties, the
 * limits of 16 and 32 bits, a zero divisor and the range of a float. Accepted inputs are compared
 * with an exact result. Refused inputs run inside a lambda, and FailureNumberOf turns the failure
 * raised there into a number to compare.
 */
#include "calculators/checked_arithmetic.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <utility>

#include "console/failure.h"
#include "support/failure_number.h"

namespace arcwinder {
namespace {

using testing::FailureNumberOf;

TEST(RoundToInt16, TiesGoToTheEvenNeighbour) {
  // -32768.5 is a tie between -32769 and -32768; the even one is the lower limit itself, so it
  // fits.
  for (const auto& [value, rounded] : {std::pair{2.5, 2}, std::pair{3.5, 4}, std::pair{0.5, 0},
                                       std::pair{-2.5, -2}, std::pair{-3.5, -4}, std::pair{2.51, 3},
                                       std::pair{-32768.5, -32768}, std::pair{32767.49, 32767}}) {
    EXPECT_EQ(RoundToInt16(value), rounded) << value;
  }
}

TEST(RoundToInt16, BeyondSixteenBitsIsOverflow) {
  // 32767.5 is a tie whose even neighbour, 32768, no longer fits.
  for (const double value : {32767.5, -32768.51, 1e10, std::nan("")}) {
    // NaN compares false with every limit, so a range check has to be written so that NaN fails
    // it.
    EXPECT_EQ(FailureNumberOf([&] { RoundToInt16(value); }), failure::kOverflow) << value;
  }
}

TEST(RoundToInt32, TiesGoToTheEvenNeighbourWithinThirtyTwoBits) {
  EXPECT_EQ(RoundToInt32(100000.5), 100000);
  EXPECT_EQ(RoundToInt32(100001.5), 100002);
  // Both half-way inputs are exact doubles. -2147483648.5 ties to the even INT32_MIN, while
  // 2147483647.5 ties to 2147483648, one past INT32_MAX.
  EXPECT_EQ(RoundToInt32(-2147483648.5), INT32_MIN);
  EXPECT_EQ(RoundToInt32(2147483647.4), INT32_MAX);
  EXPECT_EQ(FailureNumberOf([] { RoundToInt32(2147483647.5); }), failure::kOverflow);
  EXPECT_EQ(FailureNumberOf([] { RoundToInt32(-2147483649.0); }), failure::kOverflow);
}

TEST(Divide, ZeroDivisorIsDivisionByZero) {
  EXPECT_EQ(Divide(1, 4), 0.25);
  // 0 / 0 counts as a division by zero too, and -0.0 compares equal to 0.0.
  for (const auto& [dividend, divisor] :
       {std::pair{1.0, 0.0}, std::pair{0.0, 0.0}, std::pair{-5.0, -0.0}}) {
    EXPECT_EQ(FailureNumberOf([&] { Divide(dividend, divisor); }), failure::kDivisionByZero)
        << dividend << " / " << divisor;
  }
}

TEST(ToSingle, ValuesThatRoundOntoTheLargestSingleFitAndLargerOnesOverflow) {
  // The largest single is (2 - 2^-23) * 2^127; half its last step, 2^103,
  // above it is where rounding reaches infinity.
  const double largest = FLT_MAX;
  EXPECT_EQ(ToSingle(largest), FLT_MAX);
  // 2^102 is a quarter of the last step, 2^104, so the sum rounds back to FLT_MAX.
  EXPECT_EQ(ToSingle(largest + std::ldexp(1.0, 102)), FLT_MAX);
  EXPECT_EQ(ToSingle(-(largest + std::ldexp(1.0, 102))), -FLT_MAX);
  for (const double value : {largest + std::ldexp(1.0, 103), -1e39, 1e300}) {
    EXPECT_EQ(FailureNumberOf([&] { ToSingle(value); }), failure::kOverflow) << value;
  }
}

TEST(ToSingle, ValuesTooSmallForASingleBecomeZeroWithoutAFailure) {
  // 1e-50 lies far below the smallest single, about 1.4e-45. The comparison accepts a zero of
  // either sign.
  EXPECT_EQ(ToSingle(1e-50), 0.0f);
  EXPECT_EQ(ToSingle(-1e-50), 0.0f);
  EXPECT_EQ(ToSingle(2.54), 2.54f);
}

}  // namespace
}  // namespace arcwinder
