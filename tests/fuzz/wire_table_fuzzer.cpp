// Reads arbitrary bytes as KWIRE.LIB through the wire data screen. The
// input's first line is the gauge typed at the prompt (empty: one of a few
// chosen by the next byte), the rest is the file. A short record is failure
// 62 and a number beyond single precision failure 6; nothing else may fail,
// and the screen stays inside its grid.
#include <cstdint>
#include <string>

#include "console/console.h"
#include "fuzz_support.h"
#include "reference/wire_table.h"

namespace {

using namespace arcwinder;  // a fuzzer's entry point, not part of the program

constexpr const char* kGauges[] = {"12", "0000", "40", "4/0", "#2/0", "\"12\"", "1,2", "X"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::InputBytes input({data, size});
  std::string gauge = input.textUpTo('\n');
  if (gauge.empty()) gauge = kGauges[input.next() % std::size(kGauges)];
  fuzz::ProvideDataFile("KWIRE.LIB", input.rest());

  ScriptedBackend backend;
  backend.setIdleLimit(1);
  Console console(backend, fuzz::DataFiles());
  // Character mode: the file, not the pixels, is what is tried.
  console.setScreenMode(0);
  // The gauge, Enter, and the key that ends the screen.
  backend.type(gauge + "\r ");
  try {
    WireTableScreen(console);
  } catch (const ScriptEnded&) {
    // An answer that was redone waits for another one.
  } catch (const Failure& failure) {
    fuzz::RequireFailureAmong(failure, {failure::kInputPastEnd, failure::kOverflow});
  }
  fuzz::RequireCursorInsideGrid(console);
  return 0;
}
