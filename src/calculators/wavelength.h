#pragma once

#include "console/console.h"

namespace arcwinder {

// The free-space wavelength and quarter wavelength of a frequency, in metres
// and feet. Prints its result and returns; the menu asks whether to go again.
void WavelengthScreen(Console& console, const double& speed_of_light);

}  // namespace arcwinder
