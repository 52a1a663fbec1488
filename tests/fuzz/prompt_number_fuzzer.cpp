// Types arbitrary keys into promptLine, asked at any place of the grid in a
// character and in a pixel mode, and converts every answer with parseNumber;
// parseNumber also reads the raw bytes as a text. The console must never
// fail, the cursor never leave the grid, an answer never exceed the longest
// line, and a number be finite or the overflow failure.
#include <cmath>
#include <cstdint>

#include "fuzz_support.h"

namespace {

using namespace arcwinder;  // a fuzzer's entry point, not part of the program

// The modes a prompt is asked in: the 25-row character mode, its 50 rows, and
// the pixel modes of 25 and 30 rows.
struct PromptMode {
  int mode;
  int text_rows;
};
constexpr PromptMode kModes[] = {{0, 25}, {0, 50}, {9, 25}, {12, 30}, {2, 25}};

constexpr size_t kLongestAnswer = 255;

void CheckNumber(std::string_view text) {
  try {
    const double value = parseNumber(text);
    if (!std::isfinite(value)) fuzz::Broken("parseNumber gave a value that is not finite");
  } catch (const Failure& failure) {
    fuzz::RequireFailureAmong(failure, {failure::kOverflow});
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::InputBytes input({data, size});
  CheckNumber(input.rest());

  const PromptMode& mode = kModes[input.next() % std::size(kModes)];
  const int row = 1 + input.next() % mode.text_rows;
  const int column = 1 + input.next() % 80;
  ScriptedBackend backend;
  backend.setIdleLimit(1);
  Console console(backend, fuzz::DataFiles());
  console.setScreenMode(mode.mode);
  if (mode.text_rows != 25 && mode.mode == 0) console.setTextRows(mode.text_rows);
  fuzz::TypeKeys(backend, input.rest());
  try {
    console.setCursor(row, column);
    for (;;) {
      const std::string answer = console.promptLine("Please enter the Frequency");
      fuzz::RequireCursorInsideGrid(console);
      if (answer.size() > kLongestAnswer) fuzz::Broken("an answer longer than a typed line");
      CheckNumber(answer);
    }
  } catch (const ScriptEnded&) {
    // Every key was typed; the prompt waits for more.
  } catch (const Failure&) {
    fuzz::Broken("promptLine failed");
  }
  fuzz::RequireCursorInsideGrid(console);
  return 0;
}
