#include "calculators/checked_arithmetic.h"

#include <cmath>

#include "console/failure.h"

namespace arcwinder {

double Divide(double dividend, double divisor) {
  if (divisor == 0) throw Failure(failure::kDivisionByZero);
  return dividend / divisor;
}

int16_t RoundToInt16(double value) {
  const double rounded = std::nearbyint(value);
  if (!(rounded >= -32768.0 && rounded <= 32767.0)) throw Failure(failure::kOverflow);
  return static_cast<int16_t>(rounded);
}

int32_t RoundToInt32(double value) {
  const double rounded = std::nearbyint(value);
  if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0)) throw Failure(failure::kOverflow);
  return static_cast<int32_t>(rounded);
}

}  // namespace arcwinder
