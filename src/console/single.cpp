#include "console/single.h"

#include <cmath>

#include "console/failure.h"

namespace arcwinder {

float ToSingle(double value) {
  if (std::isnan(value)) throw Failure(failure::kIllegalFunctionCall);
  // The conversion rounds to nearest; only a value that rounds past the
  // largest single becomes infinite.
  const float single = static_cast<float>(value);
  if (std::isinf(single)) throw Failure(failure::kOverflow);
  return single;
}

}  // namespace arcwinder
