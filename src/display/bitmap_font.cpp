#include "display/bitmap_font.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "display/cp437.h"
#include "display/psf_font.h"

namespace arcwinder {
namespace {

using Glyph = std::array<uint8_t, 16>;
using GlyphTable = std::array<Glyph, 256>;

// Where Debian's console-setup-linux puts its fonts, and where other systems'
// kbd package does.
constexpr std::array<const char*, 2> kFontFolders = {"/usr/share/consolefonts",
                                                     "/usr/share/kbd/consolefonts"};

// The VGA-style fonts with Unicode tables, in the order they are asked: the
// first has nearly all of code page 437; the second has what the first lacks
// in some heights (the half blocks, the card suits and faces of 8 x 16).
constexpr std::array<const char*, 2> kFontNames = {"Uni2-VGA", "FullGreek-VGA"};

// Characters that no installed font may have, and the look-alikes to show.
constexpr std::array<std::pair<char32_t, char32_t>, 2> kLookAlikes = {{
    {0x25BA, 0x25B6},  // black right-pointing pointer: triangle
    {0x25C4, 0x25C0},  // black left-pointing pointer: triangle
}};

// A plain box stands for a character the font cannot show.
Glyph BoxGlyph(int height) {
  Glyph rows{};
  for (int y = 1; y < height - 1; ++y) rows[y] = (y == 1 || y == height - 2) ? 0x7E : 0x42;
  return rows;
}

// The installed fonts of this cell height, in the order of kFontNames.
std::vector<PsfFont> FindVgaFonts(int height) {
  std::vector<PsfFont> fonts;
  for (const char* name : kFontNames) {
    const std::string file = std::string(name) + std::to_string(height);
    for (const char* folder : kFontFolders) {
      std::optional<PsfFont> font = LoadPsfFont(std::string(folder) + "/" + file + ".psf.gz");
      if (!font) font = LoadPsfFont(std::string(folder) + "/" + file + ".psf");
      if (font && font->height_px == height) {
        fonts.push_back(std::move(*font));
        break;
      }
    }
  }
  return fonts;
}

// The rows of the first glyph any font has for a character or its look-alike.
const uint8_t* FindGlyph(const std::vector<PsfFont>& fonts, char32_t ch) {
  std::vector<char32_t> wanted = {ch};
  for (const auto& [original, look_alike] : kLookAlikes) {
    if (original == ch) wanted.push_back(look_alike);
  }
  for (const char32_t candidate : wanted) {
    for (const PsfFont& font : fonts) {
      if (const std::optional<int> index = font.glyphFor(candidate)) return font.glyph(*index);
    }
  }
  return nullptr;
}

// The 256 code page 437 glyphs for one cell height, each found through the
// fonts' Unicode tables; a box where none has the character.
GlyphTable BuildTable(int height) {
  GlyphTable table{};
  const Glyph box = BoxGlyph(height);
  const std::vector<PsfFont> fonts = FindVgaFonts(height);
  for (int code = 0; code < 256; ++code) {
    const auto ch = static_cast<uint8_t>(code);
    if (ch == 0 || ch == ' ' || ch == 255) continue;  // blank cells
    const uint8_t* rows = FindGlyph(fonts, Cp437ToUnicode(ch));
    if (rows == nullptr) {
      table[code] = box;
      continue;
    }
    for (int y = 0; y < height; ++y) table[code][y] = rows[y];
  }
  return table;
}

}  // namespace

const uint8_t* GlyphRows(uint8_t ch, int cell_height_px) {
  // Loaded once per cell height, on first use.
  static const GlyphTable glyphs8 = BuildTable(8);
  if (cell_height_px < 14) return glyphs8[ch].data();
  static const GlyphTable glyphs14 = BuildTable(14);
  if (cell_height_px < 16) return glyphs14[ch].data();
  static const GlyphTable glyphs16 = BuildTable(16);
  return glyphs16[ch].data();
}

}  // namespace arcwinder
