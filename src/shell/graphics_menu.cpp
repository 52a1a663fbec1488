#include "shell/graphics_menu.h"

#include <array>
#include <string_view>

namespace arcwinder {
namespace {

struct MenuText {
  int row;
  int column;
  std::string_view text;
};

constexpr int kLeft = 4;
constexpr int kRight = 45;

constexpr std::array kMenuTexts = {
    MenuText{3, 30, "Arcwinder"},
    MenuText{7, 17, "Formulas"},
    MenuText{7, 51, "Formulas / Conversions"},
    MenuText{9, kLeft, "1) Wavelength Calculation"},
    MenuText{10, kLeft, "2) Inductance"},
    MenuText{11, kLeft, "3) Capacitance"},
    MenuText{12, kLeft, "4) Frequency"},
    MenuText{13, kLeft, "5) Time Constants (R/C) & (R/L)"},
    MenuText{14, kLeft, "6) Misc Circuit Calculations"},
    MenuText{15, kLeft, "7) Tesla Coil Voltage Calculation"},
    MenuText{16, kLeft, "8) Bandwidth Calculation"},
    MenuText{17, kLeft, "9) Length of Coil"},
    MenuText{18, kLeft, "10) Length of Wire Needed"},
    MenuText{20, kLeft, "11) End Program"},
    MenuText{9, kRight, "12) Turns to make 1/4 WaveLength"},
    MenuText{10, kRight, "13) Spark Gap Equations"},
    MenuText{11, kRight, "14) Transformer Calaculations"},
    MenuText{12, kRight, "15) Wire Data Library"},
    MenuText{13, kRight, "16) Product Values of LC"},
    MenuText{14, kRight, "17) Area, Circumference"},
    MenuText{15, kRight, "18) Designs of Working Tesla Coils"},
    MenuText{16, kRight, "19) Hints for a Better Coil"},
    MenuText{18, kRight, "H) Help"},
    MenuText{20, kRight, "20) Run Title Pic"},
    MenuText{23, 14, "Please enter the number of your selection ?"},
};

// The selection box's inner frame is dashed.
constexpr uint16_t kDashPattern = 0xE724;

// The menu's lines are laid out for text rows 8 pixels high (640 x 200). A
// y position is scaled by the ratio of the text-row heights, so that every
// line falls in the same text row, at the same place within it, in every
// mode (16 / 8 in the 640 x 480 mode).
int ScaledY(PenCanvas& canvas, int layout_y) {
  constexpr int kLayoutRowHeightPx = 8;
  return layout_y * canvas.console().model().mode().cell_height_px / kLayoutRowHeightPx;
}

void Box(PenCanvas& canvas, int x1, int y1, int x2, int y2,
         std::optional<uint16_t> dash_pattern = std::nullopt) {
  canvas.drawLine(x1, ScaledY(canvas, y1), x2, ScaledY(canvas, y2), std::nullopt, LineForm::kBox,
                  dash_pattern);
}

void Line(PenCanvas& canvas, int x1, int y1, int x2, int y2) {
  canvas.drawLine(x1, ScaledY(canvas, y1), x2, ScaledY(canvas, y2));
}

}  // namespace

void DrawGraphicsMenu(ShellState& state) {
  Console& console = state.console;
  PenCanvas& canvas = state.canvas;
  console.clearScreen();

  Box(canvas, 10, 10, 630, 30);
  Box(canvas, 10, 40, 310, 162);
  Box(canvas, 330, 40, 630, 162);
  Line(canvas, 10, 60, 310, 60);
  Line(canvas, 330, 60, 630, 60);
  Line(canvas, 10, 147, 310, 147);
  Line(canvas, 330, 147, 630, 147);
  Box(canvas, 13, 173, 627, 187, kDashPattern);
  Box(canvas, 10, 170, 630, 190);

  PrintLineAt(console, 5, 3, "Date: " + console.dateText());
  PrintLineAt(console, 5, 65, "TIME: ");
  for (const MenuText& text : kMenuTexts) PrintLineAt(console, text.row, text.column, text.text);
}

}  // namespace arcwinder
