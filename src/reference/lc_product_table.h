#pragma once

#include "pictures/pen_canvas.h"

namespace arcwinder {

// "Value of Product of Inductance and Capacitance": looks a frequency in
// kilocycles up in LC.LIB (records of wavelength, frequency and LC product in
// order of falling frequency) and shows the matching record, or the two
// around it and their midpoint; then waits for a key. With the colour
// presentation (display setting 9) a double rule is drawn under the headings.
void LcProductTableScreen(PenCanvas& canvas, int display_mode);

}  // namespace arcwinder
