#pragma once

#include "shell/shell_state.h"

namespace arcwinder {

// The boxed menu of the graphics presentation, drawn in the current pixel
// mode and colour: title, date and clock boxes, the two lists of entries and
// the selection prompt.
void DrawGraphicsMenu(ShellState& state);

}  // namespace arcwinder
