// Reads arbitrary bytes as LC.LIB through the LC-product screen. The input's
// first line is the frequency typed at the prompt (empty: one of a few chosen
// by the next byte), the next byte picks the display setting, the rest is the
// file. A short record is failure 62 and a field beyond single precision
// failure 6; nothing else may fail, and the screen stays inside its grid.
#include <cstdint>
#include <string>

#include "console/console.h"
#include "fuzz_support.h"
#include "pictures/pen_canvas.h"
#include "reference/lc_product_table.h"

namespace {

using namespace arcwinder;  // a fuzzer's entry point, not part of the program

constexpr const char* kFrequencies[] = {"950", "1000", "1", "60", "1E30", "3.5E5", ".5"};
constexpr int kDisplaySettings[] = {9, 2, 12};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::InputBytes input({data, size});
  std::string frequency = input.textUpTo('\n');
  if (frequency.empty()) frequency = kFrequencies[input.next() % std::size(kFrequencies)];
  const int display_setting = kDisplaySettings[input.next() % std::size(kDisplaySettings)];
  fuzz::ProvideDataFile("LC.LIB", input.rest());

  ScriptedBackend backend;
  backend.setIdleLimit(1);
  Console console(backend, fuzz::DataFiles());
  PenCanvas canvas(console);
  // The colour presentation draws its rule in the 640 x 350 mode; for the
  // others the file, not the pixels, is what is tried, and character mode
  // prints faster.
  console.setScreenMode(display_setting == 9 ? 9 : 0);
  // The frequency, Enter, and the key that ends the screen.
  backend.type(frequency + "\r ");
  try {
    LcProductTableScreen(canvas, display_setting);
  } catch (const ScriptEnded&) {
    // A frequency below 1 asks again; the script has no second answer.
  } catch (const Failure& failure) {
    fuzz::RequireFailureAmong(failure, {failure::kInputPastEnd, failure::kOverflow});
  }
  fuzz::RequireCursorInsideGrid(console);
  return 0;
}
