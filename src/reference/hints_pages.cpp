#include "reference/hints_pages.h"

#include <array>

#include "display/cp437.h"
#include "reference/text_page.h"

namespace arcwinder {
namespace {

constexpr PageLine kPage1[] = {
    {2, 25, "Hints For a Better Tesla Coil"},
    {4, 4, "1) Don't scrimp on quality of parts used to build your coil."},
    {5, 7, "resonant circuits of high power will stress mediocre quality"},
    {6, 7, "parts to the breaking point."},
    {8, 4, "2) Over design your critical parts and safety components by 10% to 20%."},
    {10, 4, "3) Make the height to diameter of your coil an ≈ 3:1 Ratio."_cp437},
    {12, 4, "4) Your spark gap whether rotary or static should be a series of gaps"},
    {13, 7, "to provide a better quench."},
    {15, 4, "5) Your spark gap should have at least 240 BPS if not rectifing AC to DC"},
    {16, 7, "and if you have a DC Cap in the tank circuit - once every 1/4 cycle."},
    {18, 4, "6) Use large electrodes in the spark gap as their very size will provide"},
    {19, 7, "a good heat sink."},
    {23, 23, "Press any key to go to next page"},
};

constexpr PageLine kPage2[] = {
    {2, 25, "Hints For a Better Tesla Coil"},
    {4, 4, "7) The mutual inductance of the tank circuit to the Tesla Coil secondary"},
    {5, 7, "is very critical."},
    {6, 12, "1) To keep arc over (to close) from happening"},
    {7, 12, "2) poor performance (to far away) resulting in decreased"},
    {8, 15, "spark  discharge"},
    {9, 4, "8) If you experience insulation break down of the upper windings"},
    {10, 7, "of your Tesla Coil"},
    {11, 12, "a) You have to small an output terminal"},
    {12, 15, "(it should be as big in diameter as your secondary is)"},
    {13, 12, "b) The output terminal is to far away from the coil"},
    {14, 7, "If your Coil is has a large Diameter and you can't make or"},
    {15, 7, "AFFORD an output terminal that large, place a copper ring / tubing"},
    {16, 7, "≈(1in. - 3in. (250,000 - 1,000,000 volt coils), 3in. - 6in."_cp437},
    {17, 7, "for larger coils) above the upper winding. Electrically connect"},
    {18, 7, "this to the output terminal or upper winding. I have found that the"},
    {19, 7, "close approximation of this ring to the upper winding - both having"},
    {20, 7, "the same potential - will stop this arcing."},
    {23, 23, "Press any key to go to next page"},
};

constexpr PageLine kPage3[] = {
    {2, 25, "Hints For a Better Tesla Coil"},
    {4, 4, "9) Think about your design before building it. Can you make it more"},
    {5, 7, "portable, last longer - especially spark gap, safer design, etc."},
    {6, 4, "10) ALLWAYS treat your coil as if it could kill you. Because"},
    {7, 8, "IT CAN! The primary circuit of the power supply at 60 Hz is"},
    {8, 8, "LETHAL. The energy stored in large coils tank capacitors is"},
    {9, 8, "LETHAL. The spark discharge from the secondary can seriously"},
    {10, 8, "BURN you. So use extreme care when working on your Tesla Coil."},
    {11, 8, "NEVER EVER EVER drink alcohol or take drugs while using or working"},
    {12, 8, "on your Tesla Coil."},
    {23, 23, "Press any key to go to Main Menu"},
};

}  // namespace

void HintsPages(Console& console) {
  const std::array<std::span<const PageLine>, 3> pages = {kPage1, kPage2, kPage3};
  for (const std::span<const PageLine> page : pages) ShowTextPage(console, page);
}

}  // namespace arcwinder
