#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace arcwinder {

// A console bitmap font in the PC Screen Font format (versions 1 and 2, plain
// or gzip-compressed), 8 pixels wide: one byte per pixel row, the leftmost
// pixel in the top bit, and the font's table of which Unicode characters each
// glyph shows.
struct PsfFont {
  int height_px = 0;
  int glyph_count = 0;
  std::vector<uint8_t> rows;                           // glyph_count * height_px bytes
  std::unordered_map<char32_t, int> glyph_of_unicode;  // empty when the font has no table

  // The rows of glyph `index` (0 <= index < glyph_count).
  const uint8_t* glyph(int index) const { return rows.data() + index * height_px; }
  // The glyph that shows a Unicode character; without a table the glyph at the
  // character's own number (fonts without one are in code page 437 order).
  std::optional<int> glyphFor(char32_t ch) const;
};

// Reads a font file; std::nullopt when it is missing, unreadable, not a PC
// Screen Font, wider than 8 pixels, or cut short.
std::optional<PsfFont> LoadPsfFont(const std::string& path);

// Decodes the bytes of a font file (already uncompressed).
std::optional<PsfFont> ParsePsfFont(const std::vector<uint8_t>& bytes);

}  // namespace arcwinder
