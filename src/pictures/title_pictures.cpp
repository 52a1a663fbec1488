#include "pictures/title_pictures.h"

#include <array>
#include <optional>

namespace arcwinder {
namespace {

// Pacing of the rotating gap and the sparks: about one and a half seconds for
// the whole burst, so the user watches it fan out.
constexpr double kWheelDelay_s = 0.06;
constexpr double kSparkDelay_s = 0.015;

constexpr std::array<const char*, 5> kWheelTurns = {"TA-72", "TA-144", "TA-216", "TA-288",
                                                    "TA-360"};
constexpr std::array<const char*, 10> kSparkTurns = {
    "TA-0", "TA-36", "TA-72", "TA-108", "TA-144", "TA-180", "TA-216", "TA-252", "TA-288", "TA-324"};

// The boxes of the name's letters: the T and E of the first word, the I and
// L of the second.
struct Box {
  int x1;
  int y1;
  int x2;
  int y2;
};
constexpr std::array<Box, 6> kFirstWordBoxes = {{
    {28, 37, 60, 39},
    {42, 39, 45, 65},
    {75, 37, 78, 65},
    {78, 37, 98, 39},
    {78, 50, 98, 52},
    {78, 63, 98, 65},
}};
constexpr std::array<Box, 5> kSecondWordBoxes = {{
    {115, 120, 150, 122},
    {130, 122, 133, 154},
    {115, 154, 150, 156},
    {174, 120, 177, 156},
    {177, 154, 197, 156},
}};

// The eight spark strokes, each drawn from the top load's centre; its leading
// B move puts its start on the rim.
struct SparkStroke {
  const char* from;
  const char* mono;
  const char* colour;
};
constexpr std::array<SparkStroke, 8> kSparkStrokes = {{
    {"BM 390,30", "BL30 L10 G5 L6 G2 F4 D2 F3 D6 G5 D15 G8 F4 D11 G15 D17 F7 G12 L4 G15 L8 G20 D12",
     "BL30 C9 L10 G5 L6 G2 F4 D2 F3 D6 G5 D15 G8 F4 D11 G15 D17 F7 G12 L4 G15 L8 G20 D12"},
    {"BM 390,30", "BL30 U2 H6 L4 G8 L6 G7 L8 G15 F4 G9 L3 F4 G8 F9 D4 G11 L6 G14 D8 F7 D5 G5",
     "BL30 C9 U2 H6 L4 G8 L6 G7 L8 G15 F4 G9 L3 F4 G8 F9 D4 G11 L6 G14 D8 F7 D5 G5"},
    {"BM 390,30", "BH12 H7 L5 H3 D2 L8 G9 L3 G12 D2 F4 D6 G9 L7 G14 L6 H7 L6 D8 L4 G13 L10",
     "BH12 C9 H7 L5 H3 D2 L8 G9 L3 G12 D2 F4 D6 G9 L7 G14 L6 H7 L6 D8 L4 G13 L10"},
    {"BM390,30",
     "BR30 R6 D4 F8 D6 G4 D10 F11 R4 F4 D5 R7 F12 D2 R3 F5 D9 F7 R4 D22 F11 R14 F8 D5 L4 G9 D10 F8",
     "BR30 C9 R6 D4 F8 D6 G4 D10 F11 R4 F4 D5 R7 F12 D2 R3 F5 D9 F7 R4 D22 F11 R14 F8 D5 L4 G9 D10 "
     "F8"},
    {"BM390,30",
     "BR30 U7 E9 R4 E4 R7 F12 G3 F14 D7 G3 F14 R7 D8 F7 G9 D4 F12 D14 G7 D6 G9 D6 R2 F12 G15 D7 "
     "F11",
     "BR30 C9 U7 E9 R4 E4 R7 F12 G3 F14 D7 G3 F14 R7 D8 F7 G9 D4 F12 D14 G7 D6 G9 D6 R2 F12 G15 D7 "
     "F11"},
    {"BM390,30", "BE12 U4 H6 R11 D4 R7 F8 E2 R7 D8 F10 R7 D3 F14 R5 F12 R9 F3 E4 G2 D7 R8",
     "BE12 C9 U4 H6 R11 D4 R7 F8 E2 R7 D8 F10 R7 D3 F14 R5 F12 R9 F3 E4 G2 D7 R8"},
    {"BM390,30", "BG12 D4 G7 D2 G10 D4 F6 L7 G14", "BG12 C9 D4 G7 D2 G10 D4 F6 L7 G14"},
    {"BM390,30", "BF12 D6 F6 D4 F12 D2 R9 F11", "BF12 C9 D6 F6 D4 F12 D2 R9 F11"},
}};

// Both pictures draw the same elements in the same order; the colour form
// gives most of them a colour of their own, fills a few, and puts colour
// commands into some pen strings.
void TitlePicture(PenCanvas& canvas, bool colour) {
  Console& console = canvas.console();
  // A colour of the colour picture; the mono picture uses the foreground.
  const auto in = [colour](int number) -> std::optional<int> {
    return colour ? std::optional<int>(number) : std::nullopt;
  };
  const auto pen = [&canvas, colour](const char* mono, const char* coloured) {
    canvas.penDraw(colour ? coloured : mono);
  };
  const LineForm colour_fill = colour ? LineForm::kFilledBox : LineForm::kBox;

  // 1: the mode; a fresh pen, so every showing looks alike.
  console.clearScreen();
  console.setScreenMode(colour ? 8 : 2);
  canvas.resetPen();

  // 2-11: the coil (top load, secondary winding, base and feet).
  canvas.drawCircle(390, 30, 30, in(15));
  if (colour) canvas.paintRegion(390, 39, 7, 15);
  canvas.drawLine(390, 44, 390, 52, in(13));
  canvas.drawLine(360, 60, 420, 170, in(11), LineForm::kBox);
  canvas.drawLine(340, 170, 440, 175, in(7), colour_fill);
  canvas.drawLine(340, 167, 360, 170, in(11), LineForm::kBox);
  canvas.drawLine(420, 167, 440, 170, in(11), LineForm::kBox);
  canvas.penDraw("BL35 BU3 R10 D3 L10 U3");
  canvas.penDraw("BL30 L10 D3 R10 U3");
  for (int y = 65; y <= 170; y += 2) canvas.drawLine(360, y, 420, y, in(4));
  pen("BD6 D5 G5 D5 R15 U5 H5 U5", "C15 BD6 D5 G5 D5 R15 U5 H5 U5");
  pen("BL70 D5 G5 D5 R15 U5 H5 U5", "BL70 C15 D5 G5 D5 R15 U5 H5 U5");
  pen("BR25 D2 R2 D2 R2 D3 U3 R2 U2 R2 U2", "BR25 C15 D2 R2 D2 R2 D3 U3 R2 U2 R2 U2");
  pen("BL7 BU115 U2 R2 U2 R2 U3 D3 R2 D2 R2 D2", "BL7 BU115 C15 U2 R2 U2 R2 U3 D3 R2 D2 R2 D2");
  for (const int x : {343, 349, 355, 370, 410, 425, 431, 437}) canvas.drawCircle(x, 167, 3);
  canvas.drawLine(378, 183, 399, 183);
  canvas.drawLine(383, 186, 394, 186);
  canvas.drawLine(388, 189, 389, 189);

  // 12-18: the name in block capitals, two words.
  for (const Box& box : kFirstWordBoxes) {
    canvas.drawLine(box.x1, box.y1, box.x2, box.y2, in(14), LineForm::kBox);
  }
  canvas.penDraw("BM136,37");
  pen("G14 F14 G14 R4 E14 H14 E14 L4", "C13 G14 F14 G14 R4 E14 H14 E14 L4");
  canvas.drawLine(174, 37, 177, 65, in(14), LineForm::kBox);
  canvas.drawLine(177, 63, 197, 65, in(14), LineForm::kBox);
  canvas.penDraw("BM240,37");
  pen("G28 R4 E12 R25 F12 R4 H28 BD4 G10 R20 H10", "C14 G28 R4 E12 R25 F12 R4 H28 BD4 G10 R20 H10");
  canvas.penDraw("BM44,120");
  pen("G18 F18 R4 H18 E18 L4", "C14 G18 F18 R4 H18 E18 L4");
  canvas.penDraw("BM84,120");
  pen("G18 F18 R4 E18 H18 L4 BR2 BD3 G15 F15 E15 H15",
      "C14 G18 F18 R4 E18 H18 L4 BR2 BD3 G15 F15 E15 H15");
  for (const Box& box : kSecondWordBoxes) {
    canvas.drawLine(box.x1, box.y1, box.x2, box.y2, in(14), LineForm::kBox);
  }

  // 19-27: the motor, the rotary spark gap and the wiring.
  canvas.penDraw("BM540,171");
  pen("U24 R8 BR25 R8 D24", "C15 U24 R8 BR25 R8 D24");
  if (colour) {
    canvas.drawCircle(561, 148, 12, 15);
    canvas.paintRegion(561, 148, 3, 15);
  } else {
    canvas.drawCircle(561, 148, 12, std::nullopt, 0.7);
  }
  canvas.drawCircle(561, 148, 4, in(15));
  canvas.drawLine(525, 157, 561, 148, in(10));
  canvas.drawLine(561, 148, 620, 148, in(10));
  canvas.drawLine(440, 167, 480, 167, in(10));
  canvas.drawLine(480, 167, 480, 157, in(10));
  canvas.drawLine(480, 157, 490, 157, in(10));
  canvas.drawLine(490, 147, 494, 172, in(7), colour_fill);
  canvas.drawLine(490, 147, 494, 172, in(11), LineForm::kBox);
  canvas.drawLine(520, 147, 524, 172, in(7), colour_fill);
  canvas.penDraw("BM565,170");
  pen("BD6 D5 G5 D5 R15 U5 H5 U5", "BD6 C15 D5 G5 D5 R15 U5 H5 U5");
  pen("BL70 D5 G5 D5 R15 U5 H5 U5", "BL70 C15 D5 G5 D5 R15 U5 H5 U5");
  canvas.penDraw("BM340, 167");
  canvas.penDraw("TA-0");
  pen("G6 D2 F6 R195 U24 L10", "C10 G6 D2 F6 R195 U24 L10");
  canvas.drawLine(470, 172, 600, 175, in(7), colour_fill);

  // 28: the gap wheel with its electrodes and spokes, five times turned a
  // further 72 degrees clockwise; then ten fans of the eight sparks.
  for (const char* turn : kWheelTurns) {
    canvas.penDraw(turn);
    canvas.drawCircle(507, 157, 12, in(15));
    pen("BL10 BU2 L2 G1 D1 F1 R3 E1 U1 H1 L2", "BL10 BU2 C15 L2 G1 D1 F1 R3 E1 U1 H1 L2");
    canvas.penDraw("BM507,157");
    canvas.penDraw("BR11 BU2 L2 G1 D1 F1 R3 E1 U1 H1 L2");
    canvas.penDraw("BM507,157");
    canvas.penDraw("BU3 BU2 L2 G1 D1 F1 R3 E1 U1 H1 L2");
    canvas.penDraw("BM507,157");
    canvas.penDraw("BD4 BU2 L2 G1 D1 F1 R3 E1 U1 H1 L2");
    canvas.penDraw("BM507,157");
    canvas.penDraw("BU10 U5 BM507,157 BD10 D5");
    console.delay(kWheelDelay_s);
  }
  for (const char* turn : kSparkTurns) {
    canvas.penDraw(turn);
    for (const SparkStroke& stroke : kSparkStrokes) {
      canvas.penDraw(stroke.from);
      pen(stroke.mono, stroke.colour);
      console.delay(kSparkDelay_s);
    }
  }
}

}  // namespace

void ColourTitlePicture(PenCanvas& canvas) {
  TitlePicture(canvas, true);
}

void MonoTitlePicture(PenCanvas& canvas) {
  TitlePicture(canvas, false);
}

}  // namespace arcwinder
