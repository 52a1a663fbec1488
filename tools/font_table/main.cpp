// Writes the VGA glyphs of all 256 code page 437 characters, in the cell
// heights 8, 14 and 16, as a C++ source file of hex tables:
//
//   font_table OUTPUT.cpp [FONT_FOLDER]...
//
// The glyphs come from the VGA-style console fonts with Unicode tables
// (Uni2-VGA8/14/16, with FullGreek-VGA for what those lack), looked up in the
// font folders (Debian's /usr/share/consolefonts and /usr/share/kbd/consolefonts
// unless given), each character found through its Unicode code point. A
// character no font has becomes a plain box; NUL, the blank and 255 stay
// empty. Without a font of some height nothing is written.

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "display/cp437.h"
#include "font_table/psf_font.h"

namespace {

using arcwinder::PsfFont;
using Glyph = std::vector<uint8_t>;

constexpr std::array<int, 3> kHeights = {8, 14, 16};

// The fonts in the order they are asked: the first has nearly all of code
// page 437; the second has what the first lacks in some heights (the half
// blocks, the card suits and faces of 8 x 16).
constexpr std::array<const char*, 2> kFontNames = {"Uni2-VGA", "FullGreek-VGA"};

// Characters that no font may have, and the look-alikes to show.
constexpr std::array<std::pair<char32_t, char32_t>, 2> kLookAlikes = {{
    {0x25BA, 0x25B6},  // black right-pointing pointer: triangle
    {0x25C4, 0x25C0},  // black left-pointing pointer: triangle
}};

// A plain box stands for a character the fonts cannot show.
Glyph BoxGlyph(int height) {
  Glyph rows(height, 0);
  for (int y = 1; y < height - 1; ++y) rows[y] = (y == 1 || y == height - 2) ? 0x7E : 0x42;
  return rows;
}

// The first font file of this name and cell height in the folders (compressed
// tried before plain), with its path.
std::optional<std::pair<PsfFont, std::string>> FindFont(const std::vector<std::string>& folders,
                                                        const std::string& file, int height) {
  for (const std::string& folder : folders) {
    std::string path = folder + "/" + file + ".psf.gz";
    std::optional<PsfFont> font = arcwinder::LoadPsfFont(path);
    if (!font) {
      path = folder + "/" + file + ".psf";
      font = arcwinder::LoadPsfFont(path);
    }
    if (font && font->height_px == height) return std::pair{std::move(*font), path};
  }
  return std::nullopt;
}

// The fonts of this cell height found in the folders, in the order of
// kFontNames, with the file each came from.
std::vector<std::pair<PsfFont, std::string>> FindVgaFonts(const std::vector<std::string>& folders,
                                                          int height) {
  std::vector<std::pair<PsfFont, std::string>> fonts;
  for (const char* name : kFontNames) {
    auto font = FindFont(folders, std::string(name) + std::to_string(height), height);
    if (font) fonts.push_back(std::move(*font));
  }
  return fonts;
}

// The rows of the first glyph any font has for a character or its look-alike.
std::optional<Glyph> FindGlyph(const std::vector<std::pair<PsfFont, std::string>>& fonts,
                               char32_t ch, int height) {
  std::vector<char32_t> wanted = {ch};
  for (const auto& [original, look_alike] : kLookAlikes) {
    if (original == ch) wanted.push_back(look_alike);
  }
  for (const char32_t candidate : wanted) {
    for (const auto& [font, path] : fonts) {
      if (const std::optional<int> index = font.glyphFor(candidate)) {
        const uint8_t* rows = font.glyph(*index);
        return Glyph(rows, rows + height);
      }
    }
  }
  return std::nullopt;
}

std::string Hex(unsigned value, int digits) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*X", digits, value);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: font_table OUTPUT.cpp [FONT_FOLDER]...\n";
    return 2;
  }
  std::vector<std::string> folders(argv + 2, argv + argc);
  if (folders.empty()) folders = {"/usr/share/consolefonts", "/usr/share/kbd/consolefonts"};

  std::string tables;
  std::vector<std::string> sources;
  for (const int height : kHeights) {
    const auto fonts = FindVgaFonts(folders, height);
    if (fonts.empty()) {
      std::cerr << "font_table: no VGA console font of height " << height << " found\n";
      return 1;
    }
    for (const auto& [font, path] : fonts) sources.push_back(path);
    tables += "\nconst VgaGlyphs<" + std::to_string(height) + "> kVgaGlyphs" +
              std::to_string(height) + " = {{\n";
    int boxes = 0;
    for (int code = 0; code < 256; ++code) {
      const auto ch = static_cast<uint8_t>(code);
      const char32_t unicode = arcwinder::Cp437ToUnicode(ch);
      Glyph rows(height, 0);
      if (ch != 0 && ch != ' ' && ch != 255) {  // blank cells
        std::optional<Glyph> found = FindGlyph(fonts, unicode, height);
        if (!found) ++boxes;
        rows = found ? *found : BoxGlyph(height);
      }
      tables += "    {";
      for (int y = 0; y < height; ++y) tables += (y ? ", 0x" : "0x") + Hex(rows[y], 2);
      tables += "},  // 0x" + Hex(code, 2) + " U+" + Hex(unicode, 4) + "\n";
    }
    tables += "}};\n";
    if (boxes > 0) std::cerr << "font_table: " << boxes << " boxes in height " << height << "\n";
  }

  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out << "// The VGA glyphs of the 256 code page 437 characters for pixel-mode cells 8\n"
         "// pixels wide and 8, 14 or 16 high: one byte per pixel row, the leftmost\n"
         "// pixel in the top bit; each line names the character's code and the\n"
         "// Unicode character it shows.\n"
         "//\n"
         "// Generated by tools/font_table (the build target vga_font_table) from the\n"
         "// console fonts of Debian's console-setup (the console-setup-linux package):\n";
  for (const std::string& source : sources) out << "//   " << source << "\n";
  out << "// a character those lack is a plain box. Debian's copyright file for the\n"
         "// fonts says: \"All console fonts are public domain by nature\".\n"
         "// Do not edit; regenerate.\n"
         "\n"
         "#include \"display/vga_font_glyphs.h\"\n"
         "\n"
         "namespace arcwinder {\n"
      << tables << "\n}  // namespace arcwinder\n";
  out.close();
  if (!out) {
    std::cerr << "font_table: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
