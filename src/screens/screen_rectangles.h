#pragma once

#include <vector>

#include "display/display_model.h"

namespace arcwinder {

// A rectangle of text cells, 1-based rows and columns, corners inclusive.
struct CellRect {
  int top = 1;
  int left = 1;
  int bottom = 1;
  int right = 1;
};

// A full-width image of screen rows 1 to rows(): 80 cells per row, packed
// one row after another (the composite and old-screen buffers of the effects).
class CellBuffer {
 public:
  explicit CellBuffer(int rows = 0);

  int rows() const { return rows_; }
  Cell cellAt(int row, int column) const {
    return cells_[static_cast<size_t>(row - 1) * kTextColumns + (column - 1)];
  }
  // Cells outside the buffer are ignored.
  void setCell(int row, int column, Cell cell);

 private:
  int rows_;
  std::vector<Cell> cells_;
};

// Copies screen rows 1 to `rows` into a new buffer.
CellBuffer SaveRows(const DisplayModel& screen, int rows);

// Copies buffer cells onto the screen rectangle `to`, the rectangle's top left
// cell taken from buffer cell (from_row, from_column) and each further row
// from the next buffer row. Cells that would fall outside the screen or come
// from outside the buffer are left alone.
void PutRectangle(DisplayModel& screen, const CellBuffer& buffer, CellRect to, int from_row,
                  int from_column);

enum class ScrollDirection { kDown, kUp, kLeft, kRight };

// Scrolls the screen rectangle `rect` by `k` rows or columns: its extent less
// k (at least one) rows or columns are copied k places in the direction of
// the scroll, and the k rows or columns next to the copied block, on the side
// it moved away from, get blank characters with their attributes kept. A
// rectangle no wider than k so copies one column and blanks k columns beside
// it, which may lie past the rectangle's own edge.
void ScrollRectangle(DisplayModel& screen, CellRect rect, ScrollDirection direction, int k);

}  // namespace arcwinder
