#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "console/file_port.h"
#include "screens/screen_record.h"

namespace arcwinder {

// The 8 bytes a screen name is looked up by: the name without leading and
// trailing blanks, in upper case, cut to 8 characters, padded with NUL bytes.
using NameKey = std::array<uint8_t, 8>;
NameKey MakeNameKey(std::string_view name);

// `name` with `extension` (".QSL", ".SCR") appended when it has no "."
// anywhere; otherwise `name` unchanged.
std::string WithDefaultExtension(std::string_view name, std::string_view extension);

// What reading one screen gives: `result` 0 with the screen's display word
// and record, or -1 (file missing, unreadable or malformed), 1 (no screen of
// that name / screen file missing) or 3 (not a screen file).
struct ScreenRead {
  int result = -1;
  uint16_t display_word = 0;
  ScreenRecord record;
};

// The data area of a memory-image file: everything after the 7-byte header
// except the one trailing byte (empty when the file is too short to have one).
std::span<const uint8_t> DataArea(std::span<const uint8_t> file);

// What a library's offsets can reach: everything after the 7-byte header, the
// trailing byte included, so a record may end at the file's last byte (empty
// when the file is no longer than its header).
std::span<const uint8_t> LibraryArea(std::span<const uint8_t> file);

// Looks a screen up in a library from its data area on (`LibraryArea`):
// count word, marker word 26, the directory of 14-byte entries from data byte
// 14 on, and the record the first matching entry points at. Directory entries
// or a record that lie outside the given bytes, and records that fail
// ParseScreenRecord, give -1.
ScreenRead FindLibraryScreen(std::span<const uint8_t> data_area, std::string_view screen_name);

// Reads a screen from a screen library file (used by name as given).
ScreenRead ReadLibraryScreen(FilePort& files, const std::string& file_name,
                             std::string_view screen_name);

// Takes the one screen of a screen file's data area: marker byte 26 with a
// second byte below 128 and at most 4808 words of data, or result 3.
ScreenRead ScreenFileScreen(std::span<const uint8_t> data_area);

// Reads a screen file; ".SCR" is added when the name has no ".".
ScreenRead ReadScreenFile(FilePort& files, std::string_view file_name);

}  // namespace arcwinder
