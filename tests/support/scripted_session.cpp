#include "support/scripted_session.h"

namespace arcwinder::testing {

std::string ShownText(const DisplayModel& model, int row, int column, int length) {
  std::string text;
  if (row < 1 || row > model.rows()) return text;
  for (int c = column; c < column + length && c <= model.columns(); ++c) {
    if (model.characterMode()) {
      text += static_cast<char>(model.cellAt(row, c).ch);
    } else {
      const PrintedChar printed = model.printedAt(row, c);
      text += printed.present ? static_cast<char>(printed.ch) : ' ';
    }
  }
  return text;
}

std::string ScriptedSession::textAt(int row, int column, int length) const {
  return ShownText(console.model(), row, column, length);
}

std::string ScriptedSession::rowText(int row) const {
  std::string text = textAt(row, 1, console.model().columns());
  while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.pop_back();
  return text;
}

std::string ScriptedSession::screenText() const {
  std::string text;
  for (int row = 1; row <= console.model().rows(); ++row) {
    const std::string line = rowText(row);
    if (!line.empty()) text += std::to_string(row) + ": " + line + "\n";
  }
  return text;
}

}  // namespace arcwinder::testing
