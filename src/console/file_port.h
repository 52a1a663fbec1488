#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace arcwinder {

// A data file opened for reading: its bytes, in order, from the start.
class OpenFile {
 public:
  virtual ~OpenFile() = default;

  // Reads up to `buffer.size()` next bytes into `buffer` and tells how many;
  // 0 only at the end of the file. A read that fails throws Failure with the
  // program's error number.
  virtual size_t read(std::span<uint8_t> buffer) = 0;
};

// Where the program's data files come from: the only way anything above the
// platform reads a file. The platform implements it on the real file system,
// the tests in memory.
class FilePort {
 public:
  virtual ~FilePort() = default;

  // Opens the data file called `name` for reading. A file that cannot be
  // opened throws Failure with the program's error number (53 "File not
  // found", 70 "Permission denied", 75 "Path/File access error", ...).
  virtual std::unique_ptr<OpenFile> open(const std::string& name) = 0;
};

}  // namespace arcwinder
