#include "reference/help_pages.h"

#include <array>

#include "display/cp437.h"
#include "reference/text_page.h"

namespace arcwinder {
namespace {

constexpr PageLine kPage1[] = {
    {2, 35, "Global Help Menu"},
    {4, 4, "This Help Screen is for Help in the Main Menu ONLY."},
    {7, 7, "1) Wavelength Calculation - Determines what the wavelength is for a"},
    {8, 10, "given Frequency. ¼ Wavelength is also given. This is "_cp437},
    {9, 10, "how much wire you will need to wrap the Secondary Coil with to"},
    {10, 10, "produce that Frequency."},
    {12, 7, "2) Inductance - Determines what the Inductance is for the secondary"},
    {13, 10, "and primary in a number of different ways."},
    {15, 7, "3) Capacitance - Determines what the Capacitance is of a Homemade Cap,"},
    {16, 10, "or what value is needed if you allready know Inductance and Freq."},
    {17, 10, "It also calculates Capacitance of a Sphere, etc."},
    {19, 7, "4) Frequency - Calculates Frequency of primary and secondary with"},
    {20, 10, "differing variables and various methods."},
    {23, 25, "Press any key to go to Next Page"},
};

// The page names entries by their number in the graphics-mode menu, where
// Length of Wire is 10 and End Program 11; the text-mode menu has them the
// other way round (`kTextMenuPage2`).
constexpr PageLine kPage2[] = {
    {2, 35, "Global Help Menu"},
    {4, 7, "5) RL / RC Time Constants - Determine the time to charge the tank"},
    {5, 10, "capacitor / primary inductance coil."},
    {7, 7, "6) Misc. Calculations - Circuit Q, Mutual Inductance, and Coupling"},
    {8, 10, "Coefficient."},
    {10, 7, "7) Secondary / Output Voltage - Determine ≈ output voltage"_cp437},
    {11, 10, "of Tesla Coil."},
    {13, 7, "8) Bandwidth Calculation - Determine badwidth of a given circuit."},
    {15, 7, "9) Length of Coil Calc - Determine length of coil form needed for"},
    {16, 10, "variables used."},
    {18, 7, "10) Length of Wire - Determine length of wire needed to wrap a given"},
    {19, 11, "coil form."},
    {23, 25, "Press any key to go to Next Page"},
};

// Page 2 as the text-mode menu numbers it: Length of Wire is its entry 11.
constexpr std::array kTextMenuPage2 = [] {
  std::array<PageLine, std::size(kPage2)> page{};
  for (size_t i = 0; i < page.size(); ++i) page[i] = kPage2[i];
  for (PageLine& line : page) {
    if (line.text.starts_with("10) Length of Wire")) {
      line.text = "11) Length of Wire - Determine length of wire needed to wrap a given";
    }
  }
  return page;
}();

// The list goes on with item 12: there is no item 11 on these pages.
constexpr PageLine kPage3[] = {
    {2, 35, "Global Help Menu"},
    {4, 7, "12) Number of Turns - Determine # of turns that a given form and"},
    {5, 11, "length of wire will give."},
    {7, 7, "13) Spark Gap Equations - Determine Breaks Per Second (BPS) and"},
    {8, 11, "Seconds Per Break of a given spark gap aparratus."},
    {10, 7, "14) Transformer Calculation - Determine what power rating the"},
    {11, 11, "supply transformer should have."},
    {13, 7, "15) Wire Data Tables"},
    {15, 7, "16) Table Values of the product of Inductances and Capacitances"},
    {16, 11, " of a given Frequency"},
    {18, 7, "17) Area / Circumfernce Calcs - For quess what"},
    {20, 7, "18) Tesla Coil Designs - Schematics of proven Tesla Coil designs"},
    {23, 25, "Press any key to go to Next Page"},
};

constexpr PageLine kPage4[] = {
    {2, 35, "Global Help Menu"},
    {4, 7, "19) Tesla Coil Hints - Hints for a better Coil."},
    {6, 7, "20) Run Title Pic - Display opening title picture."},
    {23, 25, "Press any key to go to Main Menu"},
};

}  // namespace

void HelpPages(Console& console) {
  const std::array<std::span<const PageLine>, 4> pages = {kPage1, kPage2, kPage3, kPage4};
  for (const std::span<const PageLine> page : pages) ShowTextPage(console, page);
}

void TextMenuHelpPages(Console& console) {
  const std::array<std::span<const PageLine>, 4> pages = {kPage1, kTextMenuPage2, kPage3, kPage4};
  for (const std::span<const PageLine> page : pages) ShowTextPage(console, page);
}

}  // namespace arcwinder
