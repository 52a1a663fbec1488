#include "library_image.h"

#include <algorithm>
#include <map>
#include <string>

namespace arcwinder::packer {
namespace {

constexpr uint8_t kRunMarker = 7;
constexpr size_t kLongestRun = 256;
constexpr size_t kEntryBytes = 14;
constexpr uint8_t kLibraryMarker = 26;
constexpr uint8_t kImageMark = 0xFD;
constexpr uint8_t kEndOfFile = 0x1A;

void PutWord(std::vector<uint8_t>& bytes, size_t at, unsigned value) {
  bytes[at] = static_cast<uint8_t>(value & 0xFF);
  bytes[at + 1] = static_cast<uint8_t>((value >> 8) & 0xFF);
}

// "<design file>:<line of its name>: " for messages about a whole screen.
std::string Where(const ScreenDesign& screen) {
  return screen.source + ":" + std::to_string(screen.name_line) + ": ";
}

}  // namespace

std::vector<uint8_t> EncodeCells(const std::vector<DesignCell>& cells) {
  std::vector<uint8_t> stream;
  for (size_t at = 0; at < cells.size();) {
    size_t run = 1;
    while (at + run < cells.size() && run < kLongestRun && cells[at + run] == cells[at]) ++run;
    const DesignCell& cell = cells[at];
    if (run >= 3 || cell.ch == kRunMarker) {
      stream.insert(stream.end(), {kRunMarker, static_cast<uint8_t>(run - 1), cell.ch, cell.attr});
    } else {
      for (size_t i = 0; i < run; ++i) stream.insert(stream.end(), {cell.ch, cell.attr});
    }
    at += run;
  }
  return stream;
}

std::vector<uint8_t> BuildLibrary(const std::vector<ScreenDesign>& screens) {
  if (screens.size() > 32767) throw DesignError("a library holds at most 32767 screens");
  std::map<std::string, const ScreenDesign*> names;
  for (const ScreenDesign& screen : screens) {
    const auto [first, fresh] = names.emplace(screen.name, &screen);
    if (!fresh) {
      throw DesignError(Where(screen) + "screen name " + screen.name + " is already used by " +
                        first->second->source);
    }
  }

  // Data area: entry i (1-based) lies at data byte 14 i; records follow.
  std::vector<uint8_t> data(kEntryBytes * (screens.size() + 1), 0);
  PutWord(data, 0, static_cast<unsigned>(screens.size()));
  PutWord(data, 2, kLibraryMarker);
  for (size_t i = 0; i < screens.size(); ++i) {
    const ScreenDesign& screen = screens[i];
    std::vector<uint8_t> record = {
        static_cast<uint8_t>(screen.top), static_cast<uint8_t>(screen.left),
        static_cast<uint8_t>(screen.bottom), static_cast<uint8_t>(screen.right)};
    const std::vector<uint8_t> stream = EncodeCells(screen.cells);
    record.insert(record.end(), stream.begin(), stream.end());
    const size_t offset_words = data.size() / 2;
    if (offset_words > 32767)
      throw DesignError(Where(screen) + "the library is full before this screen");
    if (record.size() > 0xFFFF)
      throw DesignError(Where(screen) + "the screen's record is over 65535 bytes");

    const size_t entry = kEntryBytes * (i + 1);
    PutWord(data, entry, static_cast<unsigned>(offset_words));
    PutWord(data, entry + 2, static_cast<unsigned>(record.size()));
    data[entry + 4] = static_cast<uint8_t>(screen.effect);
    data[entry + 5] = static_cast<uint8_t>(screen.rows);
    for (size_t k = 0; k < screen.name.size(); ++k) {
      data[entry + 6 + k] = static_cast<uint8_t>(screen.name[k]);
    }
    data.insert(data.end(), record.begin(), record.end());
    if (data.size() % 2 != 0) data.push_back(0);
  }

  // The memory-image header: its mark, segment and offset 0, the data length.
  std::vector<uint8_t> file(7 + data.size() + 1, 0);
  file[0] = kImageMark;
  PutWord(file, 5, static_cast<unsigned>(std::min<size_t>(data.size(), 0xFFFF)));
  std::copy(data.begin(), data.end(), file.begin() + 7);
  file.back() = kEndOfFile;
  return file;
}

}  // namespace arcwinder::packer
