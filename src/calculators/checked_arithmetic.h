#pragma once

#include <cstdint>

#include "console/single.h"

namespace arcwinder {

// The calculators' arithmetic checks: a quotient with a zero divisor raises
// failure 11, a value that does not fit its storage raises failure 6. Results
// are stored as singles through ToSingle (console/single.h).

// a / b, refusing a zero divisor.
double Divide(double dividend, double divisor);

// Rounds to the nearest whole number (a tie to the even neighbour) in 16 or
// 32 bits.
int16_t RoundToInt16(double value);
int32_t RoundToInt32(double value);

}  // namespace arcwinder
