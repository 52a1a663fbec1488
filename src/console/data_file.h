#pragma once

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

 private:
  // The next byte without taking it; -1 at the end of the file.
  int peek();
  int take();
  void fill();

  std::string name_;
  std::unique_ptr<OpenFile> file_;
  std::vector<uint8_t> buffer_;
  size_t position_ = 0;
  bool end_of_file_ = false;
};

}  // namespace arcwinder
