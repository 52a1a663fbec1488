#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace arcwinder::packer {

// A design that breaks the rules of the design format or of the screen
// library, with the design file and line it was found on.
struct DesignError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One cell of a designed screen: code page 437 character and attribute.
struct DesignCell {
  uint8_t ch = ' ';
  uint8_t attr = 0x07;
  friend bool operator==(const DesignCell&, const DesignCell&) = default;
};

// A screen as designed: its directory name (upper case), display word parts,
// window and the cells of the window row by row.
struct ScreenDesign {
  std::string source;  // the design file, and the line of its name
  int name_line = 0;
  std::string name;
  int effect = 0;
  int rows = 25;
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
  std::vector<DesignCell> cells;
};

// Reads a design from its text; `file_name` names it in error messages.
// Throws DesignError "<file>:<line>: <what is wrong>".
ScreenDesign ParseScreenDesign(const std::string& text, const std::string& file_name);

}  // namespace arcwinder::packer
