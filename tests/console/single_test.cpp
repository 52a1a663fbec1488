#include "console/single.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "console/failure.h"

namespace arcwinder {
namespace {

int FailureOf(double value) {
  try {
    ToSingle(value);
  } catch (const Failure& failure) {
    return failure.error_number;
  }
  return 0;
}

// The largest single is (2 - 2^-23) * 2^127; the midpoint between it and
// 2^128 is FLT_MAX + 2^103. Below the midpoint a value rounds onto the largest
// single; from the midpoint on (a tie goes to the even neighbour, 2^128) it
// overflows.
TEST(ToSingle, RoundsToNearestAndOverflowsOnlyPastTheLargestSingle) {
  const double midpoint = double{FLT_MAX} + std::ldexp(1.0, 103);
  EXPECT_EQ(ToSingle(3.4028235e38), FLT_MAX);
  EXPECT_EQ(ToSingle(-3.4028235e38), -FLT_MAX);
  EXPECT_EQ(ToSingle(std::nextafter(midpoint, 0.0)), FLT_MAX);
  for (const double value :
       {midpoint, -midpoint, 3.4028236e38, 1e300, std::numeric_limits<double>::infinity()}) {
    EXPECT_EQ(FailureOf(value), failure::kOverflow) << value;
  }
  // Nearest, not truncated: 1 + 2^-24 + 2^-30 is nearer 1 + 2^-23 than 1.
  EXPECT_EQ(ToSingle(1 + std::ldexp(1.0, -24) + std::ldexp(1.0, -30)), 1 + std::ldexp(1.0f, -23));
}

TEST(ToSingle, TooSmallBecomesZeroAndNotANumberIsAnIllegalFunctionCall) {
  EXPECT_EQ(ToSingle(1e-46), 0.0f);
  EXPECT_EQ(ToSingle(1.4e-45), std::numeric_limits<float>::denorm_min());
  EXPECT_EQ(FailureOf(std::numeric_limits<double>::quiet_NaN()), failure::kIllegalFunctionCall);
  EXPECT_EQ(FailureOf(std::sqrt(-1.0)), failure::kIllegalFunctionCall);
}

}  // namespace
}  // namespace arcwinder
