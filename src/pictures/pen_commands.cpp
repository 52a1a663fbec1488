#include "pictures/pen_commands.h"

#include <array>
#include <cctype>
#include <optional>
#include <string>

#include "console/failure.h"

namespace arcwinder {
namespace {

constexpr int kLargestNumber = 32767;
constexpr int kLargestTurn = 360;

[[noreturn]] void Refuse() {
  throw Failure(failure::kIllegalFunctionCall);
}

// Reads the pen string with its blanks dropped and its letters in upper case.
class PenReader {
 public:
  explicit PenReader(std::string_view text) {
    for (const char ch : text) {
      if (ch == ' ' || ch == '\t') continue;
      text_ += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    }
  }

  bool done() const { return at_ == text_.size(); }
  char take() { return text_[at_++]; }
  bool takeIf(char ch) {
    if (done() || text_[at_] != ch) return false;
    ++at_;
    return true;
  }

  // A whole number with an optional sign; std::nullopt when none stands here.
  std::optional<int> number() {
    const size_t start = at_;
    const bool negative = takeIf('-');
    if (!negative) takeIf('+');
    if (done() || !std::isdigit(static_cast<unsigned char>(text_[at_]))) {
      at_ = start;
      return std::nullopt;
    }
    int value = 0;
    while (!done() && std::isdigit(static_cast<unsigned char>(text_[at_]))) {
      value = value * 10 + (text_[at_++] - '0');
      if (value > kLargestNumber) Refuse();
    }
    return negative ? -value : value;
  }

  int requiredNumber() {
    const std::optional<int> value = number();
    if (!value) Refuse();
    return *value;
  }

 private:
  std::string text_;
  size_t at_ = 0;
};

// The relative move letters and their unturned directions, y downwards.
struct StepLetter {
  char letter;
  int dx;
  int dy;
};
constexpr std::array<StepLetter, 8> kStepLetters = {{
    {'U', 0, -1},
    {'D', 0, 1},
    {'L', -1, 0},
    {'R', 1, 0},
    {'E', 1, -1},
    {'F', 1, 1},
    {'G', -1, 1},
    {'H', -1, -1},
}};

const StepLetter* FindStep(char letter) {
  for (const StepLetter& step : kStepLetters) {
    if (step.letter == letter) return &step;
  }
  return nullptr;
}

}  // namespace

std::vector<PenCommand> ParsePenCommands(std::string_view text) {
  PenReader reader(text);
  std::vector<PenCommand> commands;
  bool without_drawing = false;
  while (!reader.done()) {
    const char letter = reader.take();
    PenCommand command;
    if (letter == 'B') {
      without_drawing = true;
      continue;
    }
    if (const StepLetter* step = FindStep(letter)) {
      const int length = reader.number().value_or(1);
      command.verb = PenVerb::kStep;
      command.dx = step->dx * length;
      command.dy = step->dy * length;
    } else if (letter == 'M') {
      command.verb = PenVerb::kMoveTo;
      command.x = reader.requiredNumber();
      if (!reader.takeIf(',')) Refuse();
      command.y = reader.requiredNumber();
    } else if (letter == 'C') {
      command.verb = PenVerb::kColour;
      command.value = reader.requiredNumber();
      commands.push_back(command);
      continue;
    } else if (letter == 'T' && reader.takeIf('A')) {
      command.verb = PenVerb::kTurnAngle;
      command.value = reader.requiredNumber();
      if (command.value < -kLargestTurn || command.value > kLargestTurn) Refuse();
      commands.push_back(command);
      continue;
    } else {
      Refuse();
    }
    command.without_drawing = without_drawing;
    without_drawing = false;
    commands.push_back(command);
  }
  return commands;
}

}  // namespace arcwinder
