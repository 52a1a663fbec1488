#include "font_table/psf_font.h"

#include <zlib.h>

#include <array>

namespace arcwinder {
namespace {

// No console font comes near this; a larger file is not one.
constexpr size_t kLargestFontFile = 4 << 20;

uint32_t Little32(const std::vector<uint8_t>& bytes, size_t at) {
  return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) |
         (static_cast<uint32_t>(bytes[at + 3]) << 24);
}

// Version 1: a 4-byte header, 256 or 512 glyphs of one byte per row, then
// optionally per glyph a list of 16-bit characters ended by 0xFFFF, where
// 0xFFFE starts the glyph's multi-character sequences (not needed here).
std::optional<PsfFont> ParseVersion1(const std::vector<uint8_t>& bytes) {
  constexpr uint8_t kHas512 = 0x01;
  constexpr uint8_t kHasTable = 0x02;
  constexpr uint8_t kHasSequences = 0x04;
  if (bytes.size() < 4) return std::nullopt;
  PsfFont font;
  const uint8_t mode = bytes[2];
  font.height_px = bytes[3];
  font.glyph_count = (mode & kHas512) ? 512 : 256;
  const size_t glyph_bytes = static_cast<size_t>(font.glyph_count) * font.height_px;
  if (font.height_px == 0 || bytes.size() < 4 + glyph_bytes) return std::nullopt;
  font.rows.assign(bytes.begin() + 4, bytes.begin() + 4 + glyph_bytes);
  if ((mode & (kHasTable | kHasSequences)) == 0) return font;
  size_t at = 4 + glyph_bytes;
  for (int glyph = 0; glyph < font.glyph_count && at + 1 < bytes.size(); ++glyph) {
    bool in_sequences = false;
    for (; at + 1 < bytes.size(); at += 2) {
      const char32_t ch = bytes[at] | (bytes[at + 1] << 8);
      if (ch == 0xFFFF) break;
      if (ch == 0xFFFE) in_sequences = true;
      if (!in_sequences) font.glyph_of_unicode.try_emplace(ch, glyph);
    }
    at += 2;
  }
  return font;
}

// One UTF-8 character from `at`, moving `at` past it; U+FFFD for a bad one.
char32_t DecodeUtf8(const std::vector<uint8_t>& bytes, size_t end, size_t& at) {
  const uint8_t lead = bytes[at++];
  int more = 0;
  char32_t ch = 0;
  if (lead < 0x80) return lead;
  if ((lead & 0xE0) == 0xC0) {
    more = 1;
    ch = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    more = 2;
    ch = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    more = 3;
    ch = lead & 0x07;
  } else {
    return 0xFFFD;
  }
  for (; more > 0; --more) {
    if (at >= end || (bytes[at] & 0xC0) != 0x80) return 0xFFFD;
    ch = (ch << 6) | (bytes[at++] & 0x3F);
  }
  return ch;
}

// Version 2: a 32-byte header of little-endian words (magic, version, header
// size, flags, glyph count, bytes per glyph, height, width), the glyphs, then
// optionally per glyph UTF-8 characters ended by 0xFF, where 0xFE starts the
// glyph's multi-character sequences.
std::optional<PsfFont> ParseVersion2(const std::vector<uint8_t>& bytes) {
  constexpr uint32_t kHasTable = 0x01;
  if (bytes.size() < 32) return std::nullopt;
  const uint32_t header_size = Little32(bytes, 8);
  const uint32_t flags = Little32(bytes, 12);
  const uint32_t glyph_count = Little32(bytes, 16);
  const uint32_t glyph_size = Little32(bytes, 20);
  const uint32_t height = Little32(bytes, 24);
  const uint32_t width = Little32(bytes, 28);
  if (width == 0 || width > 8 || height == 0 || height > 64 || glyph_size != height ||
      glyph_count == 0 || glyph_count > 65536 || header_size < 32) {
    return std::nullopt;
  }
  const size_t glyph_bytes = static_cast<size_t>(glyph_count) * glyph_size;
  if (header_size > bytes.size() || bytes.size() - header_size < glyph_bytes) return std::nullopt;
  PsfFont font;
  font.height_px = static_cast<int>(height);
  font.glyph_count = static_cast<int>(glyph_count);
  font.rows.assign(bytes.begin() + header_size, bytes.begin() + header_size + glyph_bytes);
  if ((flags & kHasTable) == 0) return font;
  size_t at = header_size + glyph_bytes;
  const size_t end = bytes.size();
  for (int glyph = 0; glyph < font.glyph_count && at < end; ++glyph) {
    bool in_sequences = false;
    while (at < end && bytes[at] != 0xFF) {
      if (bytes[at] == 0xFE) {
        in_sequences = true;
        ++at;
        continue;
      }
      const char32_t ch = DecodeUtf8(bytes, end, at);
      if (!in_sequences) font.glyph_of_unicode.try_emplace(ch, glyph);
    }
    ++at;
  }
  return font;
}

}  // namespace

std::optional<int> PsfFont::glyphFor(char32_t ch) const {
  if (glyph_of_unicode.empty()) {
    if (ch < static_cast<char32_t>(glyph_count)) return static_cast<int>(ch);
    return std::nullopt;
  }
  const auto found = glyph_of_unicode.find(ch);
  if (found == glyph_of_unicode.end()) return std::nullopt;
  return found->second;
}

std::optional<PsfFont> ParsePsfFont(const std::vector<uint8_t>& bytes) {
  if (bytes.size() >= 2 && bytes[0] == 0x36 && bytes[1] == 0x04) return ParseVersion1(bytes);
  if (bytes.size() >= 4 && bytes[0] == 0x72 && bytes[1] == 0xB5 && bytes[2] == 0x4A &&
      bytes[3] == 0x86) {
    return ParseVersion2(bytes);
  }
  return std::nullopt;
}

std::optional<PsfFont> LoadPsfFont(const std::string& path) {
  // zlib reads plain files as they are and gzip files uncompressed.
  gzFile file = gzopen(path.c_str(), "rb");
  if (file == nullptr) return std::nullopt;
  std::vector<uint8_t> bytes;
  std::array<uint8_t, 16384> buffer{};
  for (;;) {
    const int got = gzread(file, buffer.data(), static_cast<unsigned>(buffer.size()));
    if (got < 0 || bytes.size() + static_cast<size_t>(got) > kLargestFontFile) {
      gzclose(file);
      return std::nullopt;
    }
    if (got == 0) break;
    bytes.insert(bytes.end(), buffer.begin(), buffer.begin() + got);
  }
  gzclose(file);
  return ParsePsfFont(bytes);
}

}  // namespace arcwinder
