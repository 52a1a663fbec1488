#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "console/file_port.h"

namespace arcwinder {

// A data file opened through the file port and read item by item as text,
// the way the program reads its setting and table files. Every problem is a
// Failure carrying the program's error number; the file is closed when the
// object goes away.
class DataFile {
 public:
  DataFile(FilePort& files, std::string name);
  ~DataFile();
  DataFile(const DataFile&) = delete;
  DataFile& operator=(const DataFile&) = delete;

  // The next item: blanks, tabs and line ends before it are skipped; a quoted
  // item runs to its closing quote, any other item to the next comma or line
  // end, trailing blanks dropped. Its separator is consumed. Reading when no
  // item is left is failure 62 ("Input past end of file").
  std::string readItem();

  // True when nothing but blanks and line ends is left.
  bool atEnd();

  const std::string& name() const { return name_; }

  // How many bytes one read of the file asks for: the items are found in
  // this much of the file at a time.
  static constexpr size_t kReadBytes = 64 * 1024;

 private:
  // The next byte without taking it; -1 at the end of the file.
  int peek();
  // Makes sure a byte is waiting, reading on when the buffer is used up;
  // false at the end of the file.
  bool refill();
  void fill();
  // Steps over the bytes that `skipped` accepts (a test of one byte).
  template <typename ByteTest>
  void skipWhile(ByteTest skipped);
  // Takes the bytes up to the first that `stops` accepts (not taking that
  // one), keeping them in `item` while it is shorter than the longest item.
  template <typename ByteTest>
  void keepUntil(std::string& item, ByteTest stops);

  std::string name_;
  std::unique_ptr<OpenFile> file_;
  std::vector<uint8_t> buffer_;
  size_t position_ = 0;
  bool end_of_file_ = false;
};

}  // namespace arcwinder
