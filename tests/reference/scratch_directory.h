#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace arcwinder::testing {

// A fresh temporary directory that is the current directory while the object
// lives, for screens that read their data files from the current directory.
// The previous current directory is restored and the directory removed
// afterwards.
class ScratchDirectory {
 public:
  ScratchDirectory();
  ~ScratchDirectory();
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  // Writes a file of the directory with exactly these bytes.
  void write(const std::string& name, std::string_view content) const;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

}  // namespace arcwinder::testing
