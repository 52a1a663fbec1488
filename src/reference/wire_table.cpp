#include "reference/wire_table.h"

#include <optional>
#include <string>

#include "console/data_file.h"
#include "console/single.h"

namespace arcwinder {
namespace {

// One record of KWIRE.LIB.
struct WireRecord {
  std::string gauge;
  float diameter_mils = 0;
  float circular_mils = 0;
  float ohms_per_1000_ft = 0;
  float pounds_per_1000_ft = 0;
};

// The first record, in file order, whose gauge text is exactly `gauge` (same
// characters, case and length: 12 does not find 12.0 or 012). Only the
// record found has its numbers converted.
std::optional<WireRecord> FindGauge(DataFile& file, const std::string& gauge) {
  while (!file.atEnd()) {
    const std::string record_gauge = file.readItem();
    std::string numbers[4];
    for (std::string& number : numbers) number = file.readItem();
    if (record_gauge == gauge) {
      return WireRecord{record_gauge, ToSingle(parseNumber(numbers[0])),
                        ToSingle(parseNumber(numbers[1])), ToSingle(parseNumber(numbers[2])),
                        ToSingle(parseNumber(numbers[3]))};
    }
  }
  return std::nullopt;
}

// The gauge text the table stores for an answer: builders write the gauges
// beyond 0 as 1/0 to 4/0 (the table's 0, 00, 000 and 0000) and often put a
// "#" before a gauge number. Every other answer is looked up as it stands.
std::string TableGauge(std::string answer) {
  if (answer.size() > 1 && answer[0] == '#') answer.erase(0, 1);
  if (answer.size() == 3 && answer[0] >= '1' && answer[0] <= '4' && answer.substr(1) == "/0") {
    return std::string(static_cast<size_t>(answer[0] - '0'), '0');
  }
  return answer;
}

void PrintLineAt(Console& console, int row, int column, std::string_view text) {
  console.setCursor(row, column);
  console.printLine(text);
}

void PrintNumberAt(Console& console, int row, int column, float value) {
  console.setCursor(row, column);
  console.printNumber(value, true);
}

}  // namespace

void WireTableScreen(Console& console) {
  console.clearScreen();
  std::optional<DataFile> file(std::in_place, console.files(), "KWIRE.LIB");
  PrintLineAt(console, 2, 32, "Wire Data Library");
  console.setCursor(6, 4);
  // The answer stays text: it is compared with the gauge field as it stands,
  // once the other spellings of a gauge are put into the table's form.
  const std::string gauge = console.promptLine("Please enter the Wire Guage (A.W.G.)");
  const std::optional<WireRecord> record = FindGauge(*file, TableGauge(gauge));
  file.reset();
  if (record) {
    PrintLineAt(console, 10, 4, "Wire Guage");
    PrintLineAt(console, 10, 18, "Dia in Mils");
    PrintLineAt(console, 10, 32, "Circular Mils");
    PrintLineAt(console, 10, 49, "Ohms/1000 Ft.");
    PrintLineAt(console, 10, 65, "Lb/1000 Ft.");
    PrintLineAt(console, 12, 6, record->gauge);
    PrintNumberAt(console, 12, 21, record->diameter_mils);
    PrintNumberAt(console, 12, 34, record->circular_mils);
    PrintNumberAt(console, 12, 52, record->ohms_per_1000_ft);
    PrintNumberAt(console, 12, 67, record->pounds_per_1000_ft);
  }
  PrintLineAt(console, 23, 23, "Press any key to return to the Main Menu");
  console.waitKey();
}

}  // namespace arcwinder
