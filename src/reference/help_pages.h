#pragma once

#include "console/console.h"

namespace arcwinder {

// The four "Global Help Menu" pages describing the main menu's entries, one
// after the other, each ended by a key; returns to the menu after the last.
// The entries carry their numbers in the graphics-mode menu.
void HelpPages(Console& console);

// The same pages for the text-mode menu, whose End Program is 10 and Length
// of Wire 11: the Length of Wire line carries 11.
void TextMenuHelpPages(Console& console);

}  // namespace arcwinder
