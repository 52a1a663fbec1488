#include "screens/library_reader.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "console/failure.h"

namespace arcwinder {
namespace {

constexpr size_t kHeaderBytes = 7;
constexpr uint16_t kLibraryMarker = 26;
constexpr size_t kEntryBytes = 14;
constexpr size_t kEntryNameAt = 6;
constexpr size_t kLargestScreenFileWords = 4808;

// Nothing past this many bytes of a library can be reached: the last of
// 32767 directory entries ends here, and records (signed word offsets, 16-bit
// lengths) end well before it. Reading stops there, however large the file.
constexpr size_t kReachableLibraryBytes = kHeaderBytes + kEntryBytes * 32768 + 1;

uint16_t WordAt(std::span<const uint8_t> bytes, size_t at) {
  return static_cast<uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

// The first `limit` bytes of a file, or nothing when it cannot be opened or
// read; `failure_number` then holds the failure's number. `whole` tells
// whether that was all of it. The reader answers with result codes, so the
// file port's failure ends here.
std::optional<std::vector<uint8_t>> ReadFileStart(FilePort& files, const std::string& file_name,
                                                  size_t limit, bool& whole, int& failure_number) {
  // Read a piece at a time, so a library of a few kilobytes takes a few
  // kilobytes of memory, not a piece's worth made and cleared for it.
  constexpr size_t kPieceBytes = 16384;
  try {
    const std::unique_ptr<OpenFile> file = files.open(file_name);
    std::vector<uint8_t> bytes;
    std::array<uint8_t, kPieceBytes> piece;
    // Reading past the limit tells whether there is more.
    while (bytes.size() <= limit) {
      const size_t got = file->read(piece);
      if (got == 0) break;
      bytes.insert(bytes.end(), piece.begin(), piece.begin() + static_cast<std::ptrdiff_t>(got));
    }
    whole = bytes.size() <= limit;
    if (!whole) bytes.resize(limit);
    return bytes;
  } catch (const Failure& failure) {
    failure_number = failure.error_number;
    return std::nullopt;
  }
}

ScreenRead Failed(int result) {
  ScreenRead read;
  read.result = result;
  return read;
}

}  // namespace

NameKey MakeNameKey(std::string_view name) {
  const size_t first = name.find_first_not_of(' ');
  if (first == std::string_view::npos) return NameKey{};
  name = name.substr(first, name.find_last_not_of(' ') - first + 1);
  NameKey key{};
  for (size_t i = 0; i < key.size() && i < name.size(); ++i) {
    const char ch = name[i];
    key[i] = static_cast<uint8_t>(ch >= 'a' && ch <= 'z' ? ch - 'a' + 'A' : ch);
  }
  return key;
}

std::string WithDefaultExtension(std::string_view name, std::string_view extension) {
  std::string full(name);
  if (full.find('.') == std::string::npos) full += extension;
  return full;
}

std::span<const uint8_t> DataArea(std::span<const uint8_t> file) {
  if (file.size() < kHeaderBytes + 1) return {};
  return file.subspan(kHeaderBytes, file.size() - kHeaderBytes - 1);
}

std::span<const uint8_t> LibraryArea(std::span<const uint8_t> file) {
  if (file.size() <= kHeaderBytes) return {};
  return file.subspan(kHeaderBytes);
}

ScreenRead FindLibraryScreen(std::span<const uint8_t> data_area, std::string_view screen_name) {
  if (data_area.size() < 4 || WordAt(data_area, 2) != kLibraryMarker) return Failed(-1);
  const auto count = static_cast<int16_t>(WordAt(data_area, 0));
  const NameKey key = MakeNameKey(screen_name);
  for (size_t i = 1; static_cast<int>(i) <= count; ++i) {
    const size_t entry = kEntryBytes * i;
    if (entry + kEntryBytes > data_area.size()) return Failed(-1);
    const std::span<const uint8_t> name = data_area.subspan(entry + kEntryNameAt, key.size());
    if (!std::equal(name.begin(), name.end(), key.begin())) continue;

    const auto offset_words = static_cast<int16_t>(WordAt(data_area, entry));
    const size_t length = WordAt(data_area, entry + 2);
    if (offset_words < 0) return Failed(-1);
    const size_t start = 2 * static_cast<size_t>(offset_words);
    if (start > data_area.size() || length > data_area.size() - start) return Failed(-1);
    std::optional<ScreenRecord> record = ParseScreenRecord(data_area.subspan(start, length));
    if (!record) return Failed(-1);
    return ScreenRead{0, WordAt(data_area, entry + 4), std::move(*record)};
  }
  return Failed(1);
}

ScreenRead ReadLibraryScreen(FilePort& files, const std::string& file_name,
                             std::string_view screen_name) {
  bool whole = false;
  int failure_number = 0;
  const std::optional<std::vector<uint8_t>> file =
      ReadFileStart(files, file_name, kReachableLibraryBytes, whole, failure_number);
  if (!file) return Failed(-1);
  // Records are bounded by the file: one that ends at its last byte is read.
  return FindLibraryScreen(LibraryArea(*file), screen_name);
}

ScreenRead ScreenFileScreen(std::span<const uint8_t> data_area) {
  // The first two bytes form a signed word whose remainder modulo 256 must be
  // 26, so a second byte of 128 or more (a negative word) is refused too.
  if (data_area.size() / 2 > kLargestScreenFileWords) return Failed(3);
  if (data_area.size() < 2 || data_area[0] != kLibraryMarker || data_area[1] >= 128) {
    return Failed(3);
  }
  if (data_area.size() < 4) return Failed(-1);
  std::optional<ScreenRecord> record = ParseScreenRecord(data_area.subspan(4));
  if (!record) return Failed(-1);
  return ScreenRead{0, WordAt(data_area, 2), std::move(*record)};
}

ScreenRead ReadScreenFile(FilePort& files, std::string_view file_name) {
  const std::string full = WithDefaultExtension(file_name, ".SCR");
  // A screen file bigger than the largest data area is refused unread.
  constexpr size_t kLargestFile = kHeaderBytes + 2 * kLargestScreenFileWords + 2;
  bool whole = false;
  int failure_number = 0;
  const std::optional<std::vector<uint8_t>> file =
      ReadFileStart(files, full, kLargestFile, whole, failure_number);
  if (!file) return Failed(failure_number == failure::kFileNotFound ? 1 : -1);
  if (!whole) return Failed(3);
  return ScreenFileScreen(DataArea(*file));
}

}  // namespace arcwinder
