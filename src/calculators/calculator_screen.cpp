#include "calculators/calculator_screen.h"

#include <cctype>
#include <cmath>
#include <vector>

#include "calculators/checked_arithmetic.h"

namespace arcwinder {

void PrintAt(Console& console, int row, int column, std::string_view text) {
  console.setCursor(row, column);
  console.printText(text);
}

std::string PromptAt(Console& console, int row, int column, std::string_view prompt) {
  console.setCursor(row, column);
  return console.promptLine(prompt);
}

float EnteredValue(std::string_view answer) {
  return ToSingle(parseNumber(answer));
}

void PrintResult(Console& console, int row, int column, std::string_view label, float value,
                 std::string_view unit) {
  PrintAt(console, row, column, label);
  console.printNumber(value);
  console.printText(unit);
}

bool AskAnother(Console& console) {
  console.setCursor(23, 16);
  console.printLine("Do you want to do another Calculation - y / N ?");
  const std::string key = console.waitKey();
  return key.size() == 1 && std::tolower(static_cast<unsigned char>(key[0])) == 'y';
}

int SubMenu(Console& console, int heading_row, int heading_column, std::string_view heading,
            std::span<const std::string_view> entries, std::string_view selection_prompt) {
  console.clearScreen();
  PrintAt(console, heading_row, heading_column, heading);
  int row = 6;
  for (const std::string_view entry : entries) {
    console.setCursor(row++, 4);
    console.printLine(entry);
  }
  console.setCursor(23, 20);
  console.printLine(selection_prompt);
  return RoundToInt16(parseNumber(console.waitKey()));
}

void NotAnOption(Console& console) {
  console.clearScreen();
  console.setCursor(15, 22);
  console.printLine("That is not an option at this time");
  console.pause(2);
}

void RunCalculation(Console& console, CalculationScreen screen, const CalculatorVisit& visit) {
  for (;;) {
    if (screen(console, visit) && !AskAnother(console)) return;
  }
}

void RunSubMenu(Console& console, const SubMenuLayout& layout,
                std::span<const SubMenuEntry> entries) {
  const CalculatorVisit visit;
  std::vector<std::string_view> texts;
  for (const SubMenuEntry& entry : entries) texts.push_back(entry.text);
  for (;;) {
    const int choice = SubMenu(console, layout.heading_row, layout.heading_column, layout.heading,
                               texts, layout.selection_prompt);
    const int last = static_cast<int>(entries.size());
    if (choice == last) return;
    if (choice >= 1 && choice < last) {
      RunCalculation(console, entries[choice - 1].screen, visit);
      return;
    }
    if (layout.notice_for_other_keys) NotAnOption(console);
  }
}

}  // namespace arcwinder
