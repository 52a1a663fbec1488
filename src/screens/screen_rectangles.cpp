#include "screens/screen_rectangles.h"

#include <algorithm>

namespace arcwinder {
namespace {

bool OnScreen(const DisplayModel& screen, int row, int column) {
  return row >= 1 && row <= screen.rows() && column >= 1 && column <= screen.columns();
}

// Replaces the character of a screen cell by a blank, keeping its attribute.
void BlankCharacter(DisplayModel& screen, int row, int column) {
  if (!OnScreen(screen, row, column)) return;
  Cell cell = screen.cellAt(row, column);
  cell.ch = ' ';
  screen.setCell(row, column, cell);
}

}  // namespace

CellBuffer::CellBuffer(int rows)
    : rows_(std::max(rows, 0)), cells_(static_cast<size_t>(rows_) * kTextColumns) {}

void CellBuffer::setCell(int row, int column, Cell cell) {
  if (row < 1 || row > rows_ || column < 1 || column > kTextColumns) return;
  cells_[static_cast<size_t>(row - 1) * kTextColumns + (column - 1)] = cell;
}

CellBuffer SaveRows(const DisplayModel& screen, int rows) {
  CellBuffer buffer(std::min(rows, screen.rows()));
  for (int row = 1; row <= buffer.rows(); ++row) {
    for (int column = 1; column <= kTextColumns; ++column) {
      buffer.setCell(row, column, screen.cellAt(row, column));
    }
  }
  return buffer;
}

void PutRectangle(DisplayModel& screen, const CellBuffer& buffer, CellRect to, int from_row,
                  int from_column) {
  for (int row = to.top; row <= to.bottom; ++row) {
    const int source_row = from_row + (row - to.top);
    if (source_row < 1 || source_row > buffer.rows()) continue;
    for (int column = to.left; column <= to.right; ++column) {
      const int source_column = from_column + (column - to.left);
      if (source_column < 1 || source_column > kTextColumns) continue;
      if (!OnScreen(screen, row, column)) continue;
      screen.setCell(row, column, buffer.cellAt(source_row, source_column));
    }
  }
}

void ScrollRectangle(DisplayModel& screen, CellRect rect, ScrollDirection direction, int k) {
  if (k < 1 || rect.top > rect.bottom || rect.left > rect.right) return;
  const bool vertical = direction == ScrollDirection::kDown || direction == ScrollDirection::kUp;
  const int extent = vertical ? rect.bottom - rect.top + 1 : rect.right - rect.left + 1;
  const int copied = std::max(extent - k, 1);

  // The copied block, where it lands and which rows or columns get blanks,
  // as line numbers along the scroll direction (rows or columns).
  int first_to = 0;
  int step = 0;  // source = destination - step
  int first_blank = 0;
  switch (direction) {
    case ScrollDirection::kDown:
      first_to = rect.bottom - copied + 1;
      step = k;
      first_blank = first_to - k;
      break;
    case ScrollDirection::kRight:
      first_to = rect.right - copied + 1;
      step = k;
      first_blank = first_to - k;
      break;
    case ScrollDirection::kUp:
      first_to = rect.top;
      step = -k;
      first_blank = first_to + copied;
      break;
    case ScrollDirection::kLeft:
      first_to = rect.left;
      step = -k;
      first_blank = first_to + copied;
      break;
  }

  // The source cells are read before any is written, since the two overlap.
  const int across_first = vertical ? rect.left : rect.top;
  const int across_last = vertical ? rect.right : rect.bottom;
  const int across = across_last - across_first + 1;
  std::vector<Cell> block(static_cast<size_t>(copied) * across);
  std::vector<bool> readable(block.size(), false);
  const auto position = [vertical](int along, int other) {
    return vertical ? std::pair{along, other} : std::pair{other, along};
  };
  for (int i = 0; i < copied; ++i) {
    for (int j = 0; j < across; ++j) {
      const auto [row, column] = position(first_to + i - step, across_first + j);
      if (!OnScreen(screen, row, column)) continue;
      block[static_cast<size_t>(i) * across + j] = screen.cellAt(row, column);
      readable[static_cast<size_t>(i) * across + j] = true;
    }
  }
  for (int i = 0; i < copied; ++i) {
    for (int j = 0; j < across; ++j) {
      const auto [row, column] = position(first_to + i, across_first + j);
      if (!readable[static_cast<size_t>(i) * across + j] || !OnScreen(screen, row, column)) {
        continue;
      }
      screen.setCell(row, column, block[static_cast<size_t>(i) * across + j]);
    }
  }
  for (int i = 0; i < k; ++i) {
    for (int j = 0; j < across; ++j) {
      const auto [row, column] = position(first_blank + i, across_first + j);
      BlankCharacter(screen, row, column);
    }
  }
}

}  // namespace arcwinder
