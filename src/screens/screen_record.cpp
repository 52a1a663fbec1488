#include "screens/screen_record.h"

namespace arcwinder {
namespace {

constexpr uint8_t kRunMarker = 7;
constexpr size_t kWindowBytes = 4;

}  // namespace

std::optional<Cell> CellStream::takeWord() {
  if (stream_.size() - at_ < 2) return std::nullopt;
  const Cell cell{stream_[at_], stream_[at_ + 1]};
  at_ += 2;
  return cell;
}

std::optional<Cell> CellStream::next() {
  if (repeats_left_ > 0) {
    --repeats_left_;
    return run_cell_;
  }
  const std::optional<Cell> word = takeWord();
  if (!word || word->ch != kRunMarker) return word;
  // A run marker: its high byte counts the repeats after the first cell.
  const std::optional<Cell> cell = takeWord();
  if (!cell) return std::nullopt;
  run_cell_ = *cell;
  repeats_left_ = word->attr;
  return run_cell_;
}

uint8_t ApplyAttributeMode(uint8_t attr, int attribute_mode) {
  const auto white_on_black = static_cast<uint8_t>((attr & 0x88) | 0x07);
  const auto black_on_grey = static_cast<uint8_t>((attr & 0x88) | 0x70);
  switch (attribute_mode) {
    case 1:
      return white_on_black;
    case 2:
      return black_on_grey;
    case 3:
      if ((attr & 0x07) == 0) return static_cast<uint8_t>((attr & 0x8F) | 0x70);
      return white_on_black;
    case 4:
      if ((attr & 0x07) == 0x07) return static_cast<uint8_t>(attr & 0x8F);
      return black_on_grey;
    default:
      return attr;
  }
}

std::optional<ScreenRecord> ParseScreenRecord(std::span<const uint8_t> bytes) {
  if (bytes.size() < kWindowBytes) return std::nullopt;
  const ScreenWindow window{bytes[0], bytes[1], bytes[2], bytes[3]};
  if (window.top < 1 || window.top > window.bottom) return std::nullopt;
  if (window.left < 1 || window.left > window.right || window.right > kTextColumns) {
    return std::nullopt;
  }
  ScreenRecord record{window, std::vector<uint8_t>(bytes.begin() + kWindowBytes, bytes.end())};
  // The stream must fill the whole window before anything is drawn from it.
  CellStream cells(record.stream);
  for (int i = 0; i < window.cellCount(); ++i) {
    if (!cells.next()) return std::nullopt;
  }
  return record;
}

}  // namespace arcwinder
