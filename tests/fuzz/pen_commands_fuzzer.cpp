// Runs arbitrary text as pen strings, one per line, on a canvas in a mode
// chosen by the first byte (a character mode among them). Bad commands,
// numbers too large, missing numbers, turn angles out of range and colours
// the mode does not have are failure 5, never anything else; a string that
// does not decode draws nothing; the pen's state carries on from string to
// string as in a picture.
#include <cstdint>
#include <string>

#include "console/console.h"
#include "fuzz_support.h"
#include "pictures/pen_canvas.h"
#include "pictures/pen_commands.h"

namespace {

using namespace arcwinder;  // a fuzzer's entry point, not part of the program

constexpr int kModes[] = {2, 8, 9, 12, 7, 0};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::InputBytes input({data, size});
  const int mode = kModes[input.next() % std::size(kModes)];
  ScriptedBackend backend;
  Console console(backend, fuzz::DataFiles());
  PenCanvas canvas(console);
  console.setScreenMode(mode);
  for (std::string line = input.textUpTo('\n'); !line.empty() || !input.rest().empty();
       line = input.textUpTo('\n')) {
    bool decodes = true;
    try {
      for (const PenCommand& command : ParsePenCommands(line)) {
        if (command.verb == PenVerb::kTurnAngle && (command.value < -360 || command.value > 360)) {
          fuzz::Broken("a turn angle outside -360 ... 360 was decoded");
        }
      }
    } catch (const Failure& failure) {
      fuzz::RequireFailureAmong(failure, {failure::kIllegalFunctionCall});
      decodes = false;
    }
    // Whether the string changed any pixel shows in the model's record of
    // changed cells, or in a presentation.
    console.model().clearDirty();
    const int presents = backend.presentCount();
    try {
      canvas.penDraw(line);
    } catch (const Failure& failure) {
      fuzz::RequireFailureAmong(failure, {failure::kIllegalFunctionCall});
    }
    if (!decodes && (console.model().anyDirty() || backend.presentCount() != presents)) {
      fuzz::Broken("a string that does not decode drew something");
    }
  }
  return 0;
}
