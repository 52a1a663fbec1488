#pragma once

#include "screens/screen_display.h"
#include "screens/screen_record.h"

namespace arcwinder {

// Puts a screen record on the display through its transition effect:
//   0 at once, 1 (and 12 or more) clear the screen first and then at once,
//   2 opening doors, 3 diagonal dissolve, 4 window growing from its centre,
//   5 slide down, 6 slide in from the left, 7 slide in from the right,
//   8 rise from the bottom, 9 squeezing right-to-left wipe, 10 eight blinds,
//   11 slide in from the left over the old screen.
// The display is presented after every step; effects 2, 4 and 9 wait in
// delay units, 5, 8 and 10 in whole clock ticks. A record whose window does
// not fit the display's rows is not drawn.
void PlayScreenEffect(ScreenDisplay& display, const ScreenRecord& record, int attribute_mode,
                      int effect_code);

}  // namespace arcwinder
