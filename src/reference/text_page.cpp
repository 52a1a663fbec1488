#include "reference/text_page.h"

namespace arcwinder {

void ShowTextPage(Console& console, std::span<const PageLine> page) {
  console.clearScreen();
  for (const PageLine& line : page) {
    console.setCursor(line.row, line.column);
    console.printLine(line.text);
  }
  console.waitKey();
}

}  // namespace arcwinder
