#pragma once

#include "console/console.h"

namespace arcwinder {

// The four "Global Help Menu" pages describing the main menu's entries, one
// after the other, each ended by a key; returns to the menu after the last.
void HelpPages(Console& console);

}  // namespace arcwinder
