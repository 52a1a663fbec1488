// Reads arbitrary bytes as the display-setting file. A value beyond 16 bits
// is failure 6 and an empty file failure 62; nothing else may fail.
#include <cstdint>

#include "console/failure.h"
#include "fuzz_support.h"
#include "shell/display_setting.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace arcwinder;  // a fuzzer's entry point, not part of the program
  fuzz::ProvideDataFile(kDisplaySettingFile, {reinterpret_cast<const char*>(data), size});
  try {
    ReadDisplaySetting(fuzz::DataFiles());
  } catch (const Failure& failure) {
    fuzz::RequireFailureAmong(failure, {failure::kOverflow, failure::kInputPastEnd});
  }
  return 0;
}
