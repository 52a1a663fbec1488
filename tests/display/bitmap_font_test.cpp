#include "display/bitmap_font.h"

#include <gtest/gtest.h>

#include <vector>

namespace arcwinder {
namespace {

// The compiled-in VGA glyphs, found through the code page 437 to Unicode
// mapping: glyphs whose shape is known without looking.
TEST(BitmapFontTest, CodePage437GlyphsComeFromTheVgaFonts) {
  for (const int height : {8, 14, 16}) {
    const uint8_t* full_block = GlyphRows(219, height);
    const uint8_t* lower_half = GlyphRows(220, height);
    const uint8_t* left_half = GlyphRows(221, height);
    const uint8_t* blank = GlyphRows(' ', height);
    for (int row = 0; row < height; ++row) {
      EXPECT_EQ(full_block[row], 0xFF) << height << " row " << row;
      EXPECT_EQ(lower_half[row], row < height / 2 ? 0x00 : 0xFF) << height << " row " << row;
      EXPECT_EQ(left_half[row], 0xF0) << height << " row " << row;
      EXPECT_EQ(blank[row], 0x00) << height;
    }
    // The single horizontal line: one full row, everything else empty.
    const uint8_t* line = GlyphRows(196, height);
    int full_rows = 0;
    int other_rows = 0;
    for (int row = 0; row < height; ++row) {
      full_rows += line[row] == 0xFF;
      other_rows += line[row] != 0xFF && line[row] != 0;
    }
    EXPECT_EQ(full_rows, 1) << height;
    EXPECT_EQ(other_rows, 0) << height;
    // Letters are letters, not the stand-in box.
    EXPECT_NE(std::vector<uint8_t>(GlyphRows('A', height), GlyphRows('A', height) + height),
              std::vector<uint8_t>(GlyphRows('B', height), GlyphRows('B', height) + height));
  }
}

}  // namespace
}  // namespace arcwinder
