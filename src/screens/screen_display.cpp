#include "screens/screen_display.h"

namespace arcwinder {

ScreenDisplay::ScreenDisplay(Console& console) : ScreenDisplay(console, VgaColourBios()) {}

ScreenDisplay::ScreenDisplay(Console& console, const VideoBios& bios)
    : console_(console), bios_(bios) {}

const AdapterState& ScreenDisplay::adapter() {
  if (!adapter_) adapter_ = DetectAdapter(bios_);
  return *adapter_;
}

}  // namespace arcwinder
