#include "screens/video_bios.h"

#include <algorithm>

namespace arcwinder {
namespace {

constexpr uint8_t kMonochromeCombination = 0x07;
constexpr uint8_t kColourCombination = 0x08;
constexpr uint8_t kMcgaMonochromeCombination = 0x0B;

}  // namespace

VideoBios VgaColourBios() {
  return VideoBios{};
}

VideoBios EgaColourBios() {
  return VideoBios{.display_combination = std::nullopt, .ega = EgaInformation{}};
}

VideoBios CgaColourBios() {
  return VideoBios{.display_combination = std::nullopt, .ega = std::nullopt};
}

VideoBios MonochromeTextBios() {
  return VideoBios{
      .controller_port = 0xB4, .display_combination = std::nullopt, .ega = std::nullopt};
}

AdapterState DetectAdapter(const VideoBios& bios) {
  const bool monochrome = bios.monochromeController();
  const uint16_t segment = monochrome ? 0xB000 : 0xB800;
  const auto found = [segment](int adapter_class) {
    return AdapterState{adapter_class, segment, 0};
  };

  if (monochrome && bios.retrace_bit_toggles) return found(2);

  if (bios.display_combination) {
    if (*bios.display_combination == kMonochromeCombination) return found(monochrome ? 6 : 11);
    if (*bios.display_combination == kColourCombination) return found(monochrome ? 6 : 7);
  }

  if (bios.ega) {
    const bool switches_set = (bios.ega->switch_settings & 0x06) == 0x06;
    if (!switches_set) return found(bios.ega->monochrome_mode ? 4 : 5);
    if (!bios.ega->monochrome_mode) return found(10);
  }

  if (monochrome) return found(1);
  if (!bios.display_combination) return AdapterState{3, segment, 0x3DA};
  return found(*bios.display_combination == kMcgaMonochromeCombination ? 8 : 9);
}

int AllowedRows(int adapter_class, int16_t display_word) {
  const int wanted = static_cast<int8_t>(static_cast<uint16_t>(display_word) >> 8);
  switch (adapter_class) {
    case 6:
    case 7:
    case 11:
      return std::min(wanted, 50);
    case 4:
    case 5:
      return std::min(wanted, 43);
    default:
      return 25;
  }
}

int CurrentRows(const VideoBios& bios, const DisplayModel& model) {
  if (bios.monochromeController() || !bios.ega) return 25;
  return model.rows();
}

}  // namespace arcwinder
