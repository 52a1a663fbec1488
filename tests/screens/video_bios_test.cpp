#include "screens/video_bios.h"

#include <gtest/gtest.h>

#include "display/display_mode.h"

namespace arcwinder {
namespace {

TEST(DetectAdapterTest, ClassFromTheBiosAnswers) {
  const EgaInformation colour_ega{false, 0x09};
  const EgaInformation mono_ega{true, 0x09};
  const EgaInformation switched_colour{false, 0x06};
  const EgaInformation switched_mono{true, 0x0E};
  const struct {
    const char* adapter;
    VideoBios bios;
    int adapter_class;
    uint16_t segment;
    uint16_t retrace_port;
  } cases[] = {
      {"VGA, colour display", VgaColourBios(), 7, 0xB800, 0},
      {"VGA, mono display, mono controller", {0xB4, false, 0x07, colour_ega}, 6, 0xB000, 0},
      {"VGA, mono display, colour controller", {0xD4, false, 0x07, colour_ega}, 11, 0xB800, 0},
      {"VGA, colour code, mono controller", {0xB4, false, 0x08, colour_ega}, 6, 0xB000, 0},
      {"monochrome graphics card", {0xB4, true, std::nullopt, std::nullopt}, 2, 0xB000, 0},
      {"EGA, colour mode", EgaColourBios(), 5, 0xB800, 0},
      {"EGA, mono mode", {0xB4, false, std::nullopt, mono_ega}, 4, 0xB000, 0},
      {"EGA, switches set, colour", {0xD4, false, std::nullopt, switched_colour}, 10, 0xB800, 0},
      {"EGA, switches set, mono", {0xB4, false, std::nullopt, switched_mono}, 1, 0xB000, 0},
      {"CGA", CgaColourBios(), 3, 0xB800, 0x3DA},
      {"monochrome text adapter", MonochromeTextBios(), 1, 0xB000, 0},
      {"MCGA, mono", {0xD4, false, 0x0B, std::nullopt}, 8, 0xB800, 0},
      {"other combination code", {0xD4, false, 0x0C, std::nullopt}, 9, 0xB800, 0},
  };
  for (const auto& c : cases) {
    const AdapterState state = DetectAdapter(c.bios);
    EXPECT_EQ(state.adapter_class, c.adapter_class) << c.adapter;
    EXPECT_EQ(state.video_segment, c.segment) << c.adapter;
    EXPECT_EQ(state.retrace_port, c.retrace_port) << c.adapter;
  }
}

TEST(AllowedRowsTest, WantedRowsLimitedByTheAdapterClass) {
  const struct {
    int adapter_class;
    uint16_t display_word;
    int rows;
  } cases[] = {
      {7, 0x2B05, 43},  {7, 0x3205, 50}, {7, 0x3C05, 50}, {6, 0x1900, 25}, {11, 0x3200, 50},
      {5, 0x3200, 43},  {4, 0x2B00, 43}, {5, 0x1902, 25}, {3, 0x3200, 25}, {1, 0x2B00, 25},
      {10, 0x3200, 25}, {7, 0x0003, 0},  {5, 0x0003, 0},  {3, 0x0003, 25}, {7, 0x8000, -128},
      {7, 0xFF00, -1},  {9, 0xFF00, 25},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AllowedRows(c.adapter_class, static_cast<int16_t>(c.display_word)), c.rows)
        << "class " << c.adapter_class << " word " << c.display_word;
  }
}

TEST(CurrentRowsTest, TwentyFiveUnlessAnEgaClassBiosOnAColourController) {
  DisplayModel model;
  model.setMode(*FindMode(0));
  model.setTextRows(43);
  EXPECT_EQ(CurrentRows(VgaColourBios(), model), 43);
  EXPECT_EQ(CurrentRows(EgaColourBios(), model), 43);
  EXPECT_EQ(CurrentRows(CgaColourBios(), model), 25);
  EXPECT_EQ(CurrentRows(VideoBios{0xB4, false, 0x07, EgaInformation{}}, model), 25);
}

}  // namespace
}  // namespace arcwinder
