#include "reference/lc_product_table.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "console/data_file.h"
#include "console/failure.h"
#include "console/single.h"
#include "display/cp437.h"

namespace arcwinder {
namespace {

// One record of LC.LIB as the screen holds it.
struct LcRecord {
  float wavelength_m = 0;
  float kilocycles = 0;
  double lc_product = 0;  // microhenries x microfarads
};

// The field texts of a record, as read.
struct LcTexts {
  std::string wavelength;
  std::string kilocycles;
  std::string lc_product;
};

enum class Found { kNothing, kFirst, kSecond, kBoth };

// What the scan of the table leaves: the two record slots, the texts of the
// record last read into the first slot, and which slots to show.
struct Lookup {
  Found found = Found::kNothing;
  LcRecord first;
  LcRecord second;
  LcTexts first_texts;
};

LcRecord ReadRecord(DataFile& file, LcTexts& texts) {
  texts.wavelength = file.readItem();
  texts.kilocycles = file.readItem();
  texts.lc_product = file.readItem();
  return LcRecord{ToSingle(parseNumber(texts.wavelength)), ToSingle(parseNumber(texts.kilocycles)),
                  parseNumber(texts.lc_product)};
}

// Reads records alternately into the two slots until one matches k exactly
// or falls below it. The table runs from the highest frequency down, so the
// record before one below k is the one above it; when the first slot is the
// one below, the slots' values are exchanged so that the first always holds
// the higher frequency (its texts stay where they are).
Lookup Scan(DataFile& file, float kilocycles) {
  Lookup lookup;
  LcTexts second_texts;
  while (!file.atEnd()) {
    lookup.first = ReadRecord(file, lookup.first_texts);
    if (lookup.first.kilocycles == kilocycles) {
      lookup.found = Found::kFirst;
      return lookup;
    }
    if (lookup.first.kilocycles < kilocycles) {
      std::swap(lookup.first, lookup.second);
      lookup.found = Found::kBoth;
      return lookup;
    }
    if (file.atEnd()) break;
    lookup.second = ReadRecord(file, second_texts);
    if (lookup.second.kilocycles == kilocycles) {
      lookup.found = Found::kSecond;
      return lookup;
    }
    if (lookup.second.kilocycles < kilocycles) {
      lookup.found = Found::kBoth;
      return lookup;
    }
  }
  return lookup;
}

// Half a text's length, rounded to the nearest whole number with halves to
// the even neighbour (5 characters give 2, 7 give 4).
int HalfLength(const std::string& text) {
  const int half = static_cast<int>(text.size() / 2);
  const bool odd = text.size() % 2 == 1;
  return odd && half % 2 == 1 ? half + 1 : half;
}

// Where the three columns of a row start; they shift by half the lengths of
// the first slot's field texts.
struct Columns {
  int wavelength;
  int frequency;
  int lc_product;
};

// A field text longer than the columns leave room for (a number written with
// many digits) would move its column out of the row, which the console
// refuses; the column stops at the row's first or last cell instead.
int InsideRow(int column) {
  return std::clamp(column, 1, kTextColumns);
}

Columns RowColumns(const LcTexts& texts) {
  return Columns{InsideRow(14 - HalfLength(texts.wavelength)),
                 InsideRow(HalfLength(texts.kilocycles) + 30),
                 InsideRow(63 - HalfLength(texts.lc_product))};
}

void PrintRow(Console& console, int row, const Columns& columns, float wavelength_m, float hertz,
              auto lc_product) {
  console.setCursor(row, columns.wavelength);
  console.printNumber(wavelength_m, true);
  console.setCursor(row, columns.frequency);
  console.printPicture("#######,###.##", hertz, true);
  console.setCursor(row, columns.lc_product);
  console.printPicture("####.########", lc_product, true);
}

void PrintRecord(Console& console, int row, const Columns& columns, const LcRecord& record) {
  PrintRow(console, row, columns, record.wavelength_m, ToSingle(double{record.kilocycles} * 1000),
           record.lc_product);
}

void PrintFrame(Console& console) {
  console.setCursor(8, 5);
  console.printLine("Wavelength in Meters");
  console.setCursor(8, 31);
  console.printLine("Frequency in Hertz");
  console.setCursor(8, 58);
  console.printLine("LC Product - µH / µF"_cp437);
  for (const int column : {27, 54}) {
    for (const int row : {8, 9, 10}) {
      console.setCursor(row, column);
      console.printLine("║"_cp437);  // a double vertical bar
    }
  }
}

// Shows the rows a scan found: the frame with its headings, then the one
// matching row, or the rows above and below and their midpoint.
void ShowLookup(PenCanvas& canvas, int display_mode, const Lookup& lookup) {
  Console& console = canvas.console();
  const Columns columns = RowColumns(lookup.first_texts);
  PrintFrame(console);
  if (display_mode == 9) {
    canvas.drawLine(5, 115, 635, 115);
    canvas.drawLine(5, 120, 635, 120);
  }
  if (lookup.found != Found::kBoth) {
    PrintRecord(console, 10, columns, lookup.found == Found::kFirst ? lookup.first : lookup.second);
    return;
  }
  const LcRecord& above = lookup.first;
  const LcRecord& below = lookup.second;
  PrintRecord(console, 10, columns, above);
  PrintRecord(console, 11, columns, below);
  console.setCursor(13, 32);
  console.printLine("Interpolated Value");
  // The midpoint is the plain average of the two rows, not a value at k.
  const float wavelength_m = ToSingle((double{above.wavelength_m} + below.wavelength_m) / 2);
  const float hertz =
      ToSingle((double{above.kilocycles} * 1000 + double{below.kilocycles} * 1000) / 2);
  const float lc_product = ToSingle((above.lc_product + below.lc_product) / 2);
  PrintRow(console, 15, columns, wavelength_m, hertz, lc_product);
}

// The typed frequency as the screen stores it; none for a number too large
// to store (beyond single precision), which no table holds: a mistyped
// value asks again, as one below 1 kilocycle does, instead of ending the
// program.
std::optional<float> TypedKilocycles(const std::string& answer) {
  try {
    return ToSingle(parseNumber(answer));
  } catch (const Failure& failure) {
    if (failure.error_number != failure::kOverflow) throw;
    return std::nullopt;
  }
}

}  // namespace

void LcProductTableScreen(PenCanvas& canvas, int display_mode) {
  Console& console = canvas.console();
  std::optional<Lookup> lookup;
  while (!lookup) {
    DataFile file(console.files(), "LC.LIB");
    console.clearScreen();
    console.setCursor(2, 15);
    console.printLine("Value of Product of Inductance and Capacitance");
    console.setCursor(6, 5);
    const std::optional<float> kilocycles = TypedKilocycles(
        console.promptLine("Please enter the Frequency to know LC Value of in Kilocycles"));
    // Below 1 kilocycle (a non-number included) the screen starts again.
    if (!kilocycles || *kilocycles < 1) continue;
    lookup = Scan(file, *kilocycles);
  }
  if (lookup->found != Found::kNothing) ShowLookup(canvas, display_mode, *lookup);
  console.setCursor(23, 23);
  console.printLine("Press any key to Return to Main Menu");
  console.waitKey();
}

}  // namespace arcwinder
