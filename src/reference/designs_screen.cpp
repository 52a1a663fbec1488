#include "reference/designs_screen.h"

#include <array>

#include "display/cp437.h"
#include "reference/text_page.h"

namespace arcwinder {
namespace {

// The figures are worked out with the program's own formulas, so each can be
// checked on its calculation screen:
//   secondary L = d^2 n^2 / (18 d + 40 l) uH, d and l in inches (Inductance 1);
//   turns = winding length / wire diameter over insulation, close wound;
//   wire length = turns x pi x (d + wire diameter) (Length of Wire);
//   top terminal C = r / 0.9 pF, r in centimetres (Capacitance 7, a sphere);
//   self-capacitance of the secondary after Medhurst, C = H x D pF with
//   H = 0.1126 l/D + 0.08 + 0.27 / sqrt(l/D), D in centimetres;
//   primary L = r^2 n^2 / (8 r + 11 w) uH, r and w in inches (Inductance 4);
//   f = 1 / (2 pi sqrt(L C)) (Frequency 2);
//   break rate = R.P.M. x studs / 60 (Spark Gap 1);
//   the current the tank capacitor draws from the transformer at 60 Hz
//   (Transformer 1).
// Every primary starts 1 to 2 inches clear of its secondary, against
// arc-over, and every tank capacitor is larger than the value that would
// resonate with its transformer at 60 Hz (it draws 1.5 times the
// transformer's rated current or more).
// Small: 746 turns -> 11032 uH; 4.60 + 5.64 = 10.24 pF -> 473.5 kHz;
//        primary r 3.4, n 4.8, w 1.8 -> 5.67 uH with 0.02 uF -> 472.8 kHz;
//        inner radius 2.5 in. (1 in. clear); 0.02 uF draws 68 mA of 30 mA.
// Medium: 948 turns -> 35631 uH; 9.19 + 16.93 = 26.13 pF -> 164.9 kHz;
//        primary r 6.8, n 9.2, w 4.6 -> 37.27 uH with 0.025 uF -> 164.9 kHz;
//        inner radius 4.5 in. (1.5 in. clear); 0.025 uF draws 141 mA of 60 mA.
// Large: 1203 turns -> 99124 uH; 15.02 + 33.87 = 48.88 pF -> 72.3 kHz;
//        primary r 10.4, n 10.4, w 7.8 -> 69.22 uH with 0.07 uF -> 72.3 kHz;
//        inner radius 6.5 in. (1.5 in. clear); 0.07 uF draws 396 mA of 240 mA.

constexpr int kTitleColumn = 26;
constexpr const char* kTitle = "Designs of Working Tesla Coils";

constexpr PageLine kIntroduction[] = {
    {2, kTitleColumn, kTitle},
    {4, 3, "The coils on the next pages are proven spark-gap designs. Each figure can"},
    {5, 3, "be checked with this program's own calculations:"},
    {7, 5, "Secondary inductance   L = d² n² / (18 d + 40 l) µH   (d, l in inches)"_cp437},
    {8, 5, "Primary flat spiral    L = r² n² / (8 r + 11 w) µH    (r, w in inches)"_cp437},
    {9, 5, "Sphere terminal        C = r / 0.9 pF                (r in centimeters)"},
    {10, 5, "Resonant frequency     f = 1 / (2 π √(L C))"_cp437},
    {12, 3, "The supply transformer charges the tank capacitor. When the capacitor's"},
    {13, 3, "voltage reaches the breakdown of the spark gap, the gap fires and the"},
    {14, 3, "capacitor rings with the primary coil. The primary is tapped so that this"},
    {15, 3, "ringing has the secondary's own resonant frequency; the secondary then"},
    {16, 3, "builds the voltage up on its top terminal."},
    {18, 3, "The secondary's frequency uses its self-capacitance (estimated from its"},
    {19, 3, "length and diameter) plus the capacitance of the top terminal. Always"},
    {20, 3, "fine-tune by moving the primary tap a little at a time - power off!"},
    {23, 23, "Press any key to go to next page"},
};

constexpr PageLine kSmallCoil[] = {
    {2, kTitleColumn, kTitle},
    {4, 3, "1) Bench coil - 270 VA neon sign transformer, static spark gap"},
    {6, 3, "Secondary   3 in. diameter x 10 in. winding, 746 turns of #28 A.W.G."},
    {7, 15, "enamelled wire (0.0134 in.) close wound, 589 ft. (179 m) of wire"},
    {8, 15, "L = 11.03 mH, self-capacitance ≈ 4.6 pF"_cp437},
    {9, 3, "Terminal    4 in. sphere, C ≈ 5.6 pF"_cp437},
    {10, 3, "Primary     flat spiral of 1/4 in. copper tubing, 3/8 in. pitch, 2.5 in."},
    {11, 15, "inner radius, tapped at 4.8 turns (average radius 3.4 in.,"},
    {12, 15, "width 1.8 in.): L = 5.7 µH"_cp437},
    {13, 3, "Capacitor   0.02 µF, 30 kV (ten 0.2 µF 3 kV pulse capacitors in series)"_cp437},
    {14, 3, "Spark gap   static, 5 gaps of 0.03 in. in series between copper pipes"},
    {15, 3, "Supply      9000 V 30 mA neon sign transformer with protection filter"},
    {17, 3, "Resonance   secondary 11.03 mH with 10.24 pF ≈ 473.5 kHz"_cp437},
    {18, 15, "primary 5.7 µH with 0.02 µF ≈ 472.8 kHz"_cp437},
    {19, 3, "Sparks      about 18 in. (45 cm) expected"},
    {23, 23, "Press any key to go to next page"},
};

constexpr PageLine kMediumCoil[] = {
    {2, kTitleColumn, kTitle},
    {4, 3, "2) Medium coil - 900 VA neon sign transformer, rotary spark gap"},
    {6, 3, "Secondary   6 in. diameter x 20 in. winding, 948 turns of #24 A.W.G."},
    {7, 15, "enamelled wire (0.0211 in.) close wound, 1494 ft. (455 m) of wire"},
    {8, 15, "L = 35.63 mH, self-capacitance ≈ 9.2 pF"_cp437},
    {9, 3, "Terminal    12 in. sphere, C ≈ 16.9 pF"_cp437},
    {10, 3, "Primary     flat spiral of 1/4 in. copper tubing, 1/2 in. pitch, 4.5 in."},
    {11, 15, "inner radius, tapped at 9.2 turns (average radius 6.8 in.,"},
    {12, 15, "width 4.6 in.): L = 37.3 µH"_cp437},
    {13, 3, "Capacitor   0.025 µF, 40 kV pulse capacitor bank"_cp437},
    {14, 3, "Spark gap   rotary, 6 studs at 3600 R.P.M. = 360 breaks per second"},
    {15, 3, "Supply      15000 V 60 mA neon sign transformer with protection filter"},
    {17, 3, "Resonance   secondary 35.63 mH with 26.13 pF ≈ 164.9 kHz"_cp437},
    {18, 15, "primary 37.3 µH with 0.025 µF ≈ 164.9 kHz"_cp437},
    {19, 3, "Sparks      about 40 in. (1 m) expected"},
    {23, 23, "Press any key to go to next page"},
};

constexpr PageLine kLargeCoil[] = {
    {2, kTitleColumn, kTitle},
    {4, 3, "3) Large coil - 3600 VA, four neon sign transformers, rotary spark gap"},
    {6, 3, "Secondary   10 in. diameter x 32 in. winding, 1203 turns of #22 A.W.G."},
    {7, 15, "enamelled wire (0.0266 in.) close wound, 3158 ft. (963 m) of wire"},
    {8, 15, "L = 99.12 mH, self-capacitance ≈ 15.0 pF"_cp437},
    {9, 3, "Terminal    24 in. sphere, C ≈ 33.9 pF"_cp437},
    {10, 3, "Primary     flat spiral of 3/8 in. copper tubing, 3/4 in. pitch, 6.5 in."},
    {11, 15, "inner radius, tapped at 10.4 turns (average radius 10.4 in.,"},
    {12, 15, "width 7.8 in.): L = 69.2 µH"_cp437},
    {13, 3, "Capacitor   0.07 µF, 40 kV pulse capacitor bank"_cp437},
    {14, 3, "Spark gap   rotary, 8 studs at 3600 R.P.M. = 480 breaks per second"},
    {15, 3, "Supply      four 15000 V 60 mA neon sign transformers in parallel"},
    {16, 15, "(240 mA), each with its own protection filter"},
    {17, 3, "Resonance   secondary 99.12 mH with 48.88 pF ≈ 72.3 kHz"_cp437},
    {18, 15, "primary 69.2 µH with 0.07 µF ≈ 72.3 kHz"_cp437},
    {19, 3, "Sparks      about 80 in. (2 m) expected"},
    {23, 23, "Press any key to go to Main Menu"},
};

}  // namespace

void DesignsScreen(Console& console) {
  const std::array<std::span<const PageLine>, 4> pages = {kIntroduction, kSmallCoil, kMediumCoil,
                                                          kLargeCoil};
  for (const std::span<const PageLine> page : pages) ShowTextPage(console, page);
}

}  // namespace arcwinder
