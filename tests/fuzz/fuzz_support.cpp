#include "fuzz_support.h"

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace arcwinder::fuzz {
namespace {

// The folder of the data files, removed when the fuzzer ends.
std::filesystem::path& DataFolder() {
  static std::filesystem::path folder;
  return folder;
}

void RemoveDataFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(DataFolder(), ignored);
}

}  // namespace

void ProvideDataFile(const std::string& name, std::string_view content) {
  if (DataFolder().empty()) {
    std::string folder =
        std::string(access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") + "/arcwinder-fuzz-XXXXXX";
    if (mkdtemp(folder.data()) == nullptr || chdir(folder.c_str()) != 0) {
      Broken("no folder for the data files");
    }
    DataFolder() = folder;
    std::atexit(RemoveDataFolder);
  }
  std::ofstream(name, std::ios::binary | std::ios::trunc)
      .write(content.data(), static_cast<std::streamsize>(content.size()));
}

}  // namespace arcwinder::fuzz
