#include "fuzz_support.h"

namespace arcwinder::fuzz {

MemoryFilePort& DataFiles() {
  static MemoryFilePort files;
  return files;
}

}  // namespace arcwinder::fuzz
