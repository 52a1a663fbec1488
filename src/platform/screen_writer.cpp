#include "platform/screen_writer.h"

#include <cstring>
#include <cwchar>
#include <optional>
#include <string_view>
#include <type_traits>

#include "display/cp437.h"
#include "platform/terminfo.h"

namespace arcwinder {
namespace {

// A cell whose content on the terminal is not known; no picture holds it.
constexpr ShownCell kUnknownCell{.ch = 0, .foreground = 255, .background = 255};

// PC colour numbers (0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta,
// 6 brown, 7 grey) as ANSI colour numbers.
constexpr std::array<int, 8> kAnsiColour = {0, 4, 2, 6, 1, 5, 3, 7};

// Moves by repeating a one-step string are only worth it for a few steps.
constexpr int kMostRepeatedSteps = 4;
// Blank runs shorter than this are cheaper written than erased.
constexpr int kShortestErasedRun = 8;
// Strings of one parameter (a column, a count, a colour) are kept for
// parameters below this.
constexpr int kMostKeptParameter = 1024;

bool Blank(const ShownCell& cell) {
  return !cell.braille && cell.ch == ' ' && !cell.blink;
}

// The parameters of an ECMA-48 "select graphic rendition" string (ESC [ ... m),
// so that several can be sent as one; nothing for any other form.
std::optional<std::string> SgrParameters(std::string_view sequence) {
  if (sequence.size() < 3 || !sequence.starts_with("\x1b[") || !sequence.ends_with('m')) {
    return std::nullopt;
  }
  const std::string_view parameters = sequence.substr(2, sequence.size() - 3);
  for (const char ch : parameters) {
    if ((ch < '0' || ch > '9') && ch != ';') return std::nullopt;
  }
  return parameters.empty() ? std::string("0") : std::string(parameters);
}

std::string Repeat(const std::string& step, int times) {
  std::string out;
  for (int k = 0; k < times; ++k) out += step;
  return out;
}

void KeepShorter(std::string& best, const std::string& candidate, bool valid = true) {
  if (valid && candidate.size() < best.size()) best = candidate;
}

// A one-step string repeated `times` times, kept when it is possible and
// shorter; built only then, since most moves are far longer than a few steps.
void KeepRepeatedIfShorter(std::string& best, const std::string& step, int times) {
  if (step.empty() || times > kMostRepeatedSteps) return;
  if (step.size() * static_cast<size_t>(times) < best.size()) best = Repeat(step, times);
}

}  // namespace

ScreenWriter::ScreenWriter(const TerminalDescription& terminal, bool unicode)
    : terminal_(terminal) {
  for (int ch = 0; ch < 256; ++ch) {
    std::string& glyph = glyphs_[ch];
    const char32_t shown = Cp437ToUnicode(static_cast<uint8_t>(ch));
    // A character the terminal would not show in exactly one column takes
    // its ASCII stand-in, so the cursor stays where it is expected.
    if (unicode && wcwidth(static_cast<wchar_t>(shown)) == 1) {
      AppendUtf8(glyph, shown);
    } else {
      const char ascii = Cp437ToAscii(static_cast<uint8_t>(ch));
      glyph = std::string(1, ascii >= 32 && ascii < 127 ? ascii : '?');
    }
  }
  for (int dots = 0; dots < 256; ++dots) {
    if (unicode) {
      AppendUtf8(braille_glyphs_[dots], 0x2800 + dots);
    } else {
      braille_glyphs_[dots] = dots != 0 ? "*" : " ";
    }
  }
  // Every cell's look, worked out once: a screen change asks for it cell by
  // cell.
  for (int blink = 0; blink < 2; ++blink) {
    for (int foreground = 0; foreground < 16; ++foreground) {
      for (int background = 0; background < 16; ++background) {
        looks_[blink * 256 + foreground * 16 + background] =
            lookFor(foreground, background, blink != 0);
      }
    }
  }
  // Colour changes go as one sequence when every string they are made of is
  // a plain SGR and the reset at least ends in one.
  const std::string& off = terminal_.attributes_off;
  combined_sgr_ = off.ends_with("\x1b[m") || off.ends_with("\x1b[0m");
  for (const std::string* attribute : {&terminal_.bold, &terminal_.blink, &terminal_.reverse}) {
    if (!attribute->empty() && !SgrParameters(*attribute)) combined_sgr_ = false;
  }
  for (int colour = 0; colour < std::min(terminal_.colours, 16); ++colour) {
    if (!SgrParameters(TerminfoFormat(terminal_.foreground, colour)) ||
        !SgrParameters(TerminfoFormat(terminal_.background, colour))) {
      combined_sgr_ = false;
    }
  }
}

std::string ScreenWriter::enter(int rows, int columns) {
  rows_ = rows;
  columns_ = columns;
  filled_[static_cast<size_t>(Filled::kCursorAddress)].clear();
  shown_.assign(static_cast<size_t>(rows_) * columns_, kUnknownCell);
  forget();
  std::string out = terminal_.enter_full_screen + terminal_.keypad_on;
  // Hidden from the start: the cursor shows only where the display model
  // asks for it.
  out += terminal_.cursor_hidden;
  cursor_state_ = CursorState::kHidden;
  out += terminal_.attributes_off;
  look_ = Look{};
  look_known_ = !terminal_.attributes_off.empty();
  if (!terminal_.clear_screen.empty()) {
    out += terminal_.clear_screen;
    std::fill(shown_.begin(), shown_.end(), kErasedCell);
    cursor_row_ = 0;
    cursor_column_ = 0;
    cursor_known_ = true;
  }
  return out;
}

std::string ScreenWriter::leave() const {
  return terminal_.attributes_off + terminal_.cursor_shown + terminal_.keypad_off +
         terminal_.leave_full_screen;
}

void ScreenWriter::forget() {
  std::fill(shown_.begin(), shown_.end(), kUnknownCell);
  cursor_known_ = false;
  look_known_ = false;
  cursor_state_ = CursorState::kUnknown;
}

const std::string& ScreenWriter::formatOf(Filled what) const {
  switch (what) {
    case Filled::kCursorAddress:
      return terminal_.cursor_address;
    case Filled::kColumnAddress:
      return terminal_.column_address;
    case Filled::kRowAddress:
      return terminal_.row_address;
    case Filled::kCursorRightBy:
      return terminal_.cursor_right_by;
    case Filled::kEraseCharacters:
      return terminal_.erase_characters;
    case Filled::kForeground:
      return terminal_.foreground;
    case Filled::kBackground:
      return terminal_.background;
  }
  return terminal_.cursor_address;
}

const std::string& ScreenWriter::filled(Filled what, int first, int second) const {
  const std::string& format = formatOf(what);
  if (format.empty()) return format;
  // Addresses are kept by cell, every other string by its one parameter.
  const bool address = what == Filled::kCursorAddress;
  const bool keepable = address ? first >= 0 && first < rows_ && second >= 0 && second < columns_
                                : first >= 0 && first < kMostKeptParameter && second == 0;
  if (!keepable) {
    unkept_ = TerminfoFormat(format, first, second);
    return unkept_;
  }
  const size_t index =
      address ? static_cast<size_t>(first) * columns_ + second : static_cast<size_t>(first);
  std::vector<std::string>& kept = filled_[static_cast<size_t>(what)];
  if (index >= kept.size()) kept.resize(index + 1);
  if (kept[index].empty()) kept[index] = TerminfoFormat(format, first, second);
  return kept[index];
}

ScreenWriter::Look ScreenWriter::lookFor(int foreground, int background, bool blink) const {
  Look look;
  look.blink = blink && !terminal_.blink.empty();
  if (terminal_.colours >= 16) {
    look.foreground = kAnsiColour[foreground & 7] + (foreground >= 8 ? 8 : 0);
    look.background = kAnsiColour[background & 7] + (background >= 8 ? 8 : 0);
  } else if (terminal_.colours >= 8) {
    // Eight colours: the bright half of the foreground is shown bold.
    look.foreground = kAnsiColour[foreground & 7];
    look.background = kAnsiColour[background & 7];
    look.bold = foreground >= 8 && !terminal_.bold.empty();
  } else {
    look.reverse = background != 0 && !terminal_.reverse.empty();
    look.bold = foreground >= 8 && !terminal_.bold.empty();
  }
  return look;
}

const ScreenWriter::Look& ScreenWriter::lookOf(const ShownCell& cell) const {
  if (cell == kErasedCell) return erased_look_;
  return looks_[(cell.blink ? 256 : 0) + (cell.foreground & 15) * 16 + (cell.background & 15)];
}

// Bold, blink, reverse and the default colours can only be had back by a
// reset.
bool ScreenWriter::needsReset(const Look& wanted) const {
  if (!look_known_) return true;
  const bool attribute_off = (look_.bold && !wanted.bold) || (look_.blink && !wanted.blink) ||
                             (look_.reverse && !wanted.reverse);
  const bool default_colour = (wanted.foreground < 0 && look_.foreground >= 0) ||
                              (wanted.background < 0 && look_.background >= 0);
  return attribute_off || default_colour;
}

// The attribute and colour strings that take the terminal from `from` to
// `wanted`, without a reset.
std::vector<std::string> ScreenWriter::lookParts(const Look& from, const Look& wanted) const {
  std::vector<std::string> parts;
  if (wanted.bold && !from.bold) parts.push_back(terminal_.bold);
  if (wanted.blink && !from.blink) parts.push_back(terminal_.blink);
  if (wanted.reverse && !from.reverse) parts.push_back(terminal_.reverse);
  if (wanted.foreground >= 0 && wanted.foreground != from.foreground) {
    parts.push_back(filled(Filled::kForeground, wanted.foreground));
  }
  if (wanted.background >= 0 && wanted.background != from.background) {
    parts.push_back(filled(Filled::kBackground, wanted.background));
  }
  return parts;
}

std::string ScreenWriter::lookChange(const Look& wanted) {
  if (look_known_ && wanted == look_) return {};
  const bool reset = needsReset(wanted);
  const std::vector<std::string> parts = lookParts(reset ? Look{} : look_, wanted);
  look_ = wanted;
  look_known_ = true;
  std::string out = reset ? terminal_.attributes_off : std::string();
  if (!combined_sgr_ || parts.size() + (reset ? 1 : 0) < 2) {
    for (const std::string& part : parts) out += part;
    return out;
  }
  // One sequence: the reset as its parameter 0, then every part's parameters.
  out = reset ? "\x1b[0" : "\x1b[";
  for (size_t k = 0; k < parts.size(); ++k) {
    if (reset || k > 0) out += ';';
    out += *SgrParameters(parts[k]);
  }
  return out + 'm';
}

const std::string& ScreenWriter::glyphOf(const ShownCell& cell) const {
  return cell.braille ? braille_glyphs_[cell.braille_dots] : glyphs_[cell.ch];
}

// The cells between columns `from` and `to` (exclusive) of a row as they
// are, when all are known and in the current look: writing them again moves
// the cursor over them. Empty when that is not possible or not shorter than
// `within` bytes.
std::string ScreenWriter::rewriteBetween(int row, int from, int to, size_t within) const {
  if (!look_known_) return {};
  std::string out;
  for (int column = from; column < to; ++column) {
    const ShownCell& cell = shownAt(row, column);
    if (cell == kUnknownCell || lookOf(cell) != look_) return {};
    out += glyphOf(cell);
    if (out.size() >= within) return {};
  }
  return out;
}

// The cheapest way along a row from column `from` to column `to`.
std::string ScreenWriter::horizontalMove(int row, int from, int to) const {
  if (from == to) return {};
  std::string best = filled(Filled::kCursorAddress, row, to);
  KeepShorter(best, filled(Filled::kColumnAddress, to), !terminal_.column_address.empty());
  if (to > from) {
    const int steps = to - from;
    KeepShorter(best, filled(Filled::kCursorRightBy, steps), !terminal_.cursor_right_by.empty());
    KeepRepeatedIfShorter(best, terminal_.cursor_right, steps);
    const std::string rewritten = rewriteBetween(row, from, to, best.size());
    KeepShorter(best, rewritten, !rewritten.empty());
  } else {
    const int steps = from - to;
    KeepRepeatedIfShorter(best, terminal_.cursor_left, steps);
    if (!terminal_.carriage_return.empty()) {
      std::string back = terminal_.carriage_return;
      if (to > 0) {
        std::string onward = filled(Filled::kCursorAddress, row, to);
        KeepShorter(onward, filled(Filled::kCursorRightBy, to), !terminal_.cursor_right_by.empty());
        const std::string rewritten = rewriteBetween(row, 0, to, onward.size());
        KeepShorter(onward, rewritten, !rewritten.empty());
        back += onward;
      }
      KeepShorter(best, back);
    }
  }
  return best;
}

// The cheapest way from the cursor to (row, column).
std::string ScreenWriter::moveTo(int row, int column) const {
  if (cursor_known_ && row == cursor_row_ && column == cursor_column_) return {};
  std::string best = filled(Filled::kCursorAddress, row, column);
  if (!cursor_known_) return best;
  if (row == cursor_row_) return horizontalMove(row, cursor_column_, column);
  if (column == cursor_column_) {
    KeepShorter(best, filled(Filled::kRowAddress, row), !terminal_.row_address.empty());
  }
  const int down = row - cursor_row_;
  if (down > 0 && down <= kMostRepeatedSteps && !terminal_.cursor_down.empty()) {
    // Output processing is off, so a line feed keeps the column.
    const std::string steps = Repeat(terminal_.cursor_down, down);
    KeepShorter(best, steps + horizontalMove(row, cursor_column_, column));
    if (!terminal_.carriage_return.empty()) {
      KeepShorter(best, terminal_.carriage_return + steps + horizontalMove(row, 0, column));
    }
  }
  return best;
}

void ScreenWriter::putCell(std::string& out, int row, int column, const ShownCell& cell) {
  shownAt(row, column) = cell;
  // On a terminal that scrolls as soon as its last cell is written, that cell
  // is left alone.
  const bool last_cell = row == rows_ - 1 && column == columns_ - 1;
  if (last_cell && terminal_.auto_margins && !terminal_.eat_newline_glitch) return;
  out += moveTo(row, column);
  out += lookChange(lookOf(cell));
  out += glyphOf(cell);
  cursor_row_ = row;
  cursor_column_ = column + 1;
  // After the last column the terminal's idea of the cursor differs from
  // one kind to another: the next move is an address.
  cursor_known_ = cursor_column_ < columns_;
}

// When the rest of a row is to be erased (and something in it is not), the
// terminal erases it with one string.
bool ScreenWriter::eraseRestOfRow(std::string& out, const TerminalPicture& picture, int row,
                                  int column) {
  if (terminal_.clear_to_line_end.empty()) return false;
  for (int at = column; at < columns_; ++at) {
    if (picture.cells[row * columns_ + at] != kErasedCell) return false;
  }
  out += moveTo(row, column);
  out += lookChange(Look{});
  out += terminal_.clear_to_line_end;
  cursor_row_ = row;
  cursor_column_ = column;
  cursor_known_ = true;
  for (int at = column; at < columns_; ++at) shownAt(row, at) = kErasedCell;
  return true;
}

// A run of blank cells in one colour is erased instead of written where the
// terminal erases in the current background: the rest of the row with one
// string, a long run inside it with another. Returns the cells taken care of
// (0: none, write them).
int ScreenWriter::eraseBlankRun(std::string& out, const TerminalPicture& picture, int row,
                                int column) {
  const ShownCell& blank = picture.cells[row * columns_ + column];
  if (!terminal_.back_colour_erase || !Blank(blank)) return 0;
  int end = column;
  while (end < columns_ && picture.cells[row * columns_ + end] == blank) ++end;
  const int run = end - column;
  const bool to_row_end = end == columns_ && !terminal_.clear_to_line_end.empty();
  const bool long_run = run >= kShortestErasedRun && !terminal_.erase_characters.empty();
  if (!to_row_end && !long_run) return 0;
  out += moveTo(row, column);
  out += lookChange(lookOf(blank));
  out += to_row_end ? terminal_.clear_to_line_end : filled(Filled::kEraseCharacters, run);
  cursor_row_ = row;
  cursor_column_ = column;
  cursor_known_ = true;
  for (int at = column; at < end; ++at) shownAt(row, at) = blank;
  return run;
}

void ScreenWriter::showCursor(std::string& out, const TerminalPicture& picture) {
  if (picture.cursor_visible) {
    out += moveTo(picture.cursor_row, picture.cursor_column);
    cursor_row_ = picture.cursor_row;
    cursor_column_ = picture.cursor_column;
    cursor_known_ = true;
    if (cursor_state_ != CursorState::kShown) {
      out += terminal_.cursor_shown;
      cursor_state_ = CursorState::kShown;
    }
  } else if (cursor_state_ != CursorState::kHidden) {
    out += terminal_.cursor_hidden;
    cursor_state_ = CursorState::kHidden;
  }
}

// Most rows of most changes are as the terminal shows them; comparing their
// bytes at once passes over them far faster than cell by cell.
bool ScreenWriter::rowUnchanged(const TerminalPicture& picture, int row) const {
  static_assert(std::has_unique_object_representations_v<ShownCell>);
  const size_t start = static_cast<size_t>(row) * columns_;
  return std::memcmp(picture.cells.data() + start, shown_.data() + start,
                     static_cast<size_t>(columns_) * sizeof(ShownCell)) == 0;
}

std::string ScreenWriter::update(const TerminalPicture& picture) {
  if (picture.rows != rows_ || picture.columns != columns_) {
    rows_ = picture.rows;
    columns_ = picture.columns;
    filled_[static_cast<size_t>(Filled::kCursorAddress)].clear();
    shown_.assign(static_cast<size_t>(rows_) * columns_, kUnknownCell);
    cursor_known_ = false;
  }
  std::string out;
  for (int row = 0; row < rows_; ++row) {
    if (rowUnchanged(picture, row)) continue;
    for (int column = 0; column < columns_; ++column) {
      const ShownCell& wanted = picture.cells[row * columns_ + column];
      if (wanted == shownAt(row, column)) continue;
      if (wanted == kErasedCell && eraseRestOfRow(out, picture, row, column)) break;
      if (const int erased = eraseBlankRun(out, picture, row, column); erased > 0) {
        column += erased - 1;
        continue;
      }
      putCell(out, row, column, wanted);
    }
  }
  showCursor(out, picture);
  return out;
}

}  // namespace arcwinder
