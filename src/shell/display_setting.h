#pragma once

#include <cstdint>

#include "console/file_port.h"

namespace arcwinder {

// The display-setting file among the data files.
inline constexpr const char* kDisplaySettingFile = "KSCRSET.CHR";

// Reads the display setting: the first item of KSCRSET.CHR as a whole number.
// A fraction is rounded to the nearest whole number (a tie to the even one),
// text that is not a number counts as 0, and a value beyond 16 bits is
// failure 6 ("Overflow"). A missing, unreadable or empty file is the failure
// its reason maps to (53, 70, 75, 62 ...).
int16_t ReadDisplaySetting(FilePort& files);

}  // namespace arcwinder
