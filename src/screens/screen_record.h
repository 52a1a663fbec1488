#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "display/display_model.h"

namespace arcwinder {

// The rectangle of the text screen a designed screen covers: 1-based rows and
// columns, both corners inclusive.
struct ScreenWindow {
  int top = 1;
  int left = 1;
  int bottom = 1;
  int right = 1;

  int rowCount() const { return bottom - top + 1; }
  int columnCount() const { return right - left + 1; }
  int cellCount() const { return rowCount() * columnCount(); }
  friend bool operator==(const ScreenWindow&, const ScreenWindow&) = default;
};

// One designed screen as stored: its window and the run-length coded cell
// stream that fills it row by row. A record made by ParseScreenRecord always
// has a window on the 80-column grid and a stream that fills all of it.
struct ScreenRecord {
  ScreenWindow window;
  std::vector<uint8_t> stream;
};

// Checks the bytes of a stored record (top, left, bottom, right, then the
// cell stream): 1 <= top <= bottom, 1 <= left <= right <= 80, and a stream
// that holds at least every cell of the window. Anything else is no record.
std::optional<ScreenRecord> ParseScreenRecord(std::span<const uint8_t> bytes);

// Decodes the run-length coded cell stream one cell at a time. A word whose
// character byte is 7 is a run marker: the word after it is a cell emitted
// (marker's high byte + 1) times, even when that cell's character is 7 too.
// Every other word is one cell. Runs carry on across the rows of a window.
class CellStream {
 public:
  explicit CellStream(std::span<const uint8_t> stream) : stream_(stream) {}

  // The next cell, or nothing once the stream is used up.
  std::optional<Cell> next();

 private:
  std::optional<Cell> takeWord();

  std::span<const uint8_t> stream_;
  size_t at_ = 0;
  int repeats_left_ = 0;
  Cell run_cell_;
};

// The attribute byte of a decoded cell under one of the recolouring modes:
// 0 as stored, 1 white on black, 2 black on grey, 3 black-foreground cells
// on grey and the rest white on black, 4 white-foreground cells on black and
// the rest black on grey; any other mode as stored. The blink bit stays.
uint8_t ApplyAttributeMode(uint8_t attr, int attribute_mode);

// Writes the record's cells onto a target of 80-column rows (anything with
// setCell(row, column, Cell), 1-based: the display or a work buffer), row by
// row from the window's top left corner, recoloured by `attribute_mode`.
// Stops quietly where the stream ends.
template <typename Target>
void DecodeRecord(const ScreenRecord& record, int attribute_mode, Target& target) {
  CellStream cells(record.stream);
  const ScreenWindow& w = record.window;
  for (int row = w.top; row <= w.bottom; ++row) {
    for (int column = w.left; column <= w.right; ++column) {
      std::optional<Cell> cell = cells.next();
      if (!cell) return;
      cell->attr = ApplyAttributeMode(cell->attr, attribute_mode);
      target.setCell(row, column, *cell);
    }
  }
}

}  // namespace arcwinder
