#pragma once

#include "pictures/pen_canvas.h"

namespace arcwinder {

// The title picture of a Tesla coil with its rotary spark gap, the program's
// name and a burst of sparks, drawn element by element. The colour form
// switches to mode 8, the two-colour form to mode 2. The picture is left on
// the screen; the caller pauses after it.
void ColourTitlePicture(PenCanvas& canvas);
void MonoTitlePicture(PenCanvas& canvas);

}  // namespace arcwinder
