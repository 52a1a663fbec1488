#pragma once

#include "console/console.h"

namespace arcwinder {

// "Wire Data Library": looks a wire gauge (American Wire Gauge, as typed) up
// in KWIRE.LIB and shows its diameter, circular mils, resistance and weight
// per 1000 feet; then waits for a key.
void WireTableScreen(Console& console);

}  // namespace arcwinder
