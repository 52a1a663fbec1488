#pragma once

#include <cstdint>
#include <optional>

#include "display/display_model.h"

namespace arcwinder {

// What the video BIOS call "get EGA information" answers.
struct EgaInformation {
  bool monochrome_mode = false;    // a monochrome mode is in effect
  uint8_t switch_settings = 0x09;  // the adapter's configuration switches
};

// The answers of the emulated PC video hardware that adapter detection asks
// for: the controller port byte of the BIOS data area, whether the
// monochrome status port's retrace bit toggles, the display combination code
// (nothing when the BIOS does not support the call) and the EGA information
// (nothing when no EGA-class BIOS answers).
struct VideoBios {
  uint8_t controller_port = 0xD4;  // low byte of the CRT controller port; 0xB4 monochrome
  bool retrace_bit_toggles = false;
  std::optional<uint8_t> display_combination = 0x08;
  std::optional<EgaInformation> ega = EgaInformation{};

  bool monochromeController() const { return controller_port == 0xB4; }
};

// Our emulated adapter: a VGA with an analogue colour display.
VideoBios VgaColourBios();
// Others, for trying the display service on older adapters.
VideoBios EgaColourBios();
VideoBios CgaColourBios();
VideoBios MonochromeTextBios();

// What adapter detection settles once per run.
struct AdapterState {
  int adapter_class = 7;  // 1-11, see DetectAdapter
  uint16_t video_segment = 0xB800;
  uint16_t retrace_port = 0;  // 0x3DA when writes must wait for the retrace
};

// Classifies the adapter from the BIOS answers: 1 monochrome text adapter,
// 2 monochrome graphics card, 3 CGA-class colour adapter, 4/5 EGA in a
// monochrome/colour mode, 6 VGA with a monochrome display, 7 VGA with a
// colour display, 8 MCGA monochrome, 9 another display combination, 10 EGA
// with switch bits 1-2 set in a colour mode, 11 VGA reporting a monochrome
// display on a colour controller.
AdapterState DetectAdapter(const VideoBios& bios);

// The text rows this adapter allows a screen whose display word is
// `display_word`: its high byte taken as a signed number, at most 50 on the
// VGA classes, at most 43 on the EGA classes, 25 on all others.
int AllowedRows(int adapter_class, int16_t display_word);

// The text rows the BIOS reports for the display now: 25 on a monochrome
// controller or without an EGA-class BIOS, else the display's row count.
int CurrentRows(const VideoBios& bios, const DisplayModel& model);

}  // namespace arcwinder
