#pragma once

#include "console/console.h"

namespace arcwinder {

// "Designs of Working Tesla Coils": an introduction and three proven
// spark-gap coil designs, one page each, each ended by a key; returns to the
// menu after the last.
void DesignsScreen(Console& console);

}  // namespace arcwinder
