#pragma once

#include <optional>

#include "console/console.h"
#include "screens/video_bios.h"

namespace arcwinder {

// How the transition effects pace themselves: delay units of 1/44 of a BIOS
// clock tick and whole ticks. The clock-calibrated busy loop of the PC is a
// timed wait here, so the calibration is simply the tick's length.
struct EffectPacing {
  double tick_s = 1.0 / 18.2065;

  double unitSeconds() const { return tick_s / 44.0; }
};

// What the screen library keeps for the whole run: the console it draws on,
// the emulated video BIOS it asks about the adapter, the adapter state
// detected on first use, and the effects' pacing.
class ScreenDisplay {
 public:
  explicit ScreenDisplay(Console& console);
  ScreenDisplay(Console& console, const VideoBios& bios);

  Console& console() { return console_; }
  const VideoBios& bios() const { return bios_; }
  // Detected on the first call and kept from then on.
  const AdapterState& adapter();
  const EffectPacing& pacing() const { return pacing_; }

 private:
  Console& console_;
  VideoBios bios_;
  std::optional<AdapterState> adapter_;
  EffectPacing pacing_;
};

}  // namespace arcwinder
