#pragma once

#include "console/console.h"

namespace arcwinder {

// The three "Hints For a Better Tesla Coil" pages of construction and safety
// advice, each ended by a key; returns to the menu after the last.
void HintsPages(Console& console);

}  // namespace arcwinder
