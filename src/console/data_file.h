#pragma once

#include <string>
#include <vector>

namespace arcwinder {

// A data file of the current directory, opened for reading only and read item
// by item as text, the way the program reads its setting and table files.
// Every problem is a Failure carrying the program's error number (see
// OpenFailureNumber and ReadFailureNumber); the file is closed when the object
// goes away.
class DataFile {
 public:
  explicit DataFile(std::string name);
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
  int descriptor_ = -1;
  std::vector<char> buffer_;
  size_t position_ = 0;
  bool end_of_file_ = false;
};

// The error number for an operating-system reason (an errno value) that a
// file could not be opened.
int OpenFailureNumber(int os_error);

// The error number for an operating-system reason that reading an open file
// failed.
int ReadFailureNumber(int os_error);

}  // namespace arcwinder
