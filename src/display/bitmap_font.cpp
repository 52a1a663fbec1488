#include "display/bitmap_font.h"

#include "display/vga_font_glyphs.h"

namespace arcwinder {

// The glyphs are the VGA fonts' own, compiled in: nothing is read at run time.
const uint8_t* GlyphRows(uint8_t ch, int cell_height_px) {
  if (cell_height_px < 14) return kVgaGlyphs8[ch].data();
  if (cell_height_px < 16) return kVgaGlyphs14[ch].data();
  return kVgaGlyphs16[ch].data();
}

}  // namespace arcwinder
