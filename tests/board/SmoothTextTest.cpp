// A label's caption is smoothed: each pixel a glyph touches is blended on the label's
// background by how much of it the glyph covers. The coverage is held here to an estimate made
// without the smoothing: the same glyph drawn aliased at sixteen times the size, where each
// pixel of the caption is a block of 16 × 16 whose painted share is its coverage.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "TestFont.h"
#include "board/Font.h"

namespace kansu {
namespace {

constexpr Colour kBoard = 0x008000;  // the board's green, &H00BBGGRR
constexpr Colour kWhite = 0xFFFFFF;
constexpr int kFine = 16;  // sub-pixels a side in the estimate

// The share of a pixel the glyph covers, estimated from the aliased drawing at kFine times the
// size (0 to 1), for a glyph drawn with its cell's top-left at (x, y).
double EstimatedCoverage(const PixelImage& fine, int px, int py) {
  int painted = 0;
  for (int y = 0; y < kFine; ++y) {
    for (int x = 0; x < kFine; ++x) {
      painted += fine.At(px * kFine + x, py * kFine + y) != PixelImage::ToPixel(kBoard);
    }
  }
  return painted / double(kFine * kFine);
}

// How much of `fore` a pixel blended on `back` carries, from its greenest channel (the only one
// the white and the green differ in but red and blue, which must agree).
double CarriedShare(PixelImage::Pixel pixel) {
  const Colour colour = PixelImage::ToColour(pixel);
  const int red = colour & 0xFF, green = colour >> 8 & 0xFF, blue = colour >> 16 & 0xFF;
  EXPECT_EQ(red, blue) << std::hex << colour;
  EXPECT_NEAR(green, 128 + (red * 127 + 127) / 255, 1) << std::hex << colour;
  return red / 255.0;
}

// Edge pixels of a caption's glyphs at the sizes a label of 18 pt (24 pixels to the em) and
// one of 9 pt (12) show at 100 % and at 200 %: every pixel carries the share of white the glyph
// covers of it, within the estimate's own error, and the curves and slants leave many pixels
// partly covered.
TEST(SmoothText, EachPixelIsBlendedByTheShareOfItTheGlyphCovers) {
  const auto font = test::JapaneseFont();
  ASSERT_TRUE(font);
  const struct {
    const char* glyph;
    double em;
    int partlyCoveredAtLeast;
  } rows[] = {
      {"点", 24, 20}, {"χ", 24, 15}, {"Ｐ", 48, 30}, {"離", 48, 60}, {"c", 12, 6}, {"m", 24, 8},
  };
  for (const auto& row : rows) {
    const int size = static_cast<int>(std::ceil(row.em * 1.5));
    PixelImage smooth(size, size, kBoard);
    font->DrawSmoothed(smooth, 0, 0, row.glyph, row.em, PixelImage::ToPixel(kWhite),
                       PixelImage::ToPixel(kBoard), 0);
    // The fine drawing's baseline falls where the smooth one's does, in sub-pixels: each size
    // rounds its own ascent to a whole pixel.
    const int shift = kFine * font->Ascent(row.em) - font->Ascent(row.em * kFine);
    PixelImage fine(size * kFine, size * kFine, kBoard);
    font->Draw(fine, 0, shift, row.glyph, row.em * kFine, PixelImage::ToPixel(kWhite), 0);
    int partly = 0;
    double worst = 0;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const double carried = CarriedShare(smooth.At(x, y));
        worst = std::max(worst, std::abs(carried - EstimatedCoverage(fine, x, y)));
        partly += carried > 0 && carried < 1;
      }
    }
    // The estimate samples each sub-pixel at its middle: an edge across a pixel may be off
    // by a row or a column of sub-pixels each way.
    EXPECT_LT(worst, 0.13) << row.glyph << " at an em of " << row.em;
    EXPECT_GE(partly, row.partlyCoveredAtLeast) << row.glyph << " at an em of " << row.em;
  }
}

// What a caption leaves alone and what it changes: the pixels no glyph touches keep whatever
// lies there (the grid's line under a letter), the same caption drawn again on what it drew
// changes nothing, and a bold strike covering a pixel already covered keeps the most of the two.
TEST(SmoothText, LeavesUntouchedPixelsAndDrawsAgainToNoChange) {
  const auto font = test::JapaneseFont();
  ASSERT_TRUE(font);
  const auto white = PixelImage::ToPixel(kWhite);
  const auto green = PixelImage::ToPixel(kBoard);
  const auto grid = PixelImage::ToPixel(0x00FFFF);
  PixelImage image(80, 40, kBoard);
  image.FillRect({0, 0, 80, 1}, grid);  // above the caption's glyphs
  const PixelRect first = font->DrawSmoothed(image, 2, 2, "5cm", 24, white, green, 1);
  EXPECT_FALSE(first.Empty());
  for (int x = 0; x < 80; ++x) EXPECT_EQ(image.At(x, 0), grid) << x;
  const PixelImage once = image;
  EXPECT_TRUE(font->DrawSmoothed(image, 2, 2, "5cm", 24, white, green, 1).Empty());
  EXPECT_TRUE(std::equal(once.Data(), once.Data() + 80 * 40, image.Data()));
  // Bold is never lighter than plain, pixel for pixel.
  PixelImage plain(80, 40, kBoard);
  font->DrawSmoothed(plain, 2, 2, "5cm", 24, white, green, 0);
  int darker = 0;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 80; ++x) {
      darker += (image.At(x, y) & 0xFF) < (plain.At(x, y) & 0xFF);
    }
  }
  EXPECT_EQ(darker, 0);
}

// A blend lies between its two colours, each channel on its own, and its ends are exact.
TEST(SmoothText, ABlendLiesBetweenItsColours) {
  const struct {
    Colour over, under;
    unsigned coverage;
    Colour expected;
  } rows[] = {
      {0xFFFFFF, 0x008000, 0, 0x008000},     {0xFFFFFF, 0x008000, 255, 0xFFFFFF},
      {0xFFFFFF, 0x008000, 128, 0x80C080},   {0xFFFFFF, 0x004000, 64, 0x407040},
      {0x0000FF, 0x008000, 191, 0x0020BF},   {0x123456, 0x123456, 77, 0x123456},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(PixelImage::ToColour(PixelImage::Blend(PixelImage::ToPixel(row.over),
                                                     PixelImage::ToPixel(row.under),
                                                     row.coverage)),
              row.expected)
        << std::hex << row.over << " on " << row.under << " at " << std::dec << row.coverage;
  }
}

// A caption's coverage made once, unclipped, and blended wherever the caption goes gives the
// pixels that DrawSmoothed gives there, also where the image cuts the text off on any side, on
// a picture that is not plain (so that a pixel left alone shows), plain and bold, at sizes of
// scale 1 to 2.
TEST(SmoothText, KeptCoverageBlendsTheSamePixelsAsDrawingTheText) {
  const auto font = test::JapaneseFont();
  ASSERT_TRUE(font);
  struct Case {
    const char* text;
    double em;
    int strike, x, y;
  } const cases[] = {
      {"点Ｐが動いた距離χ", 16, 0, 3, 2},  {"点Ｐが動いた距離χ", 32, 2, 5, 1},
      {"１５cm", 24, 1, -9, 4},              {"5cm", 20, 0, 70, 3},
      {"ABCD", 18, 1, 10, -8},               {"関数の利用", 40, 0, 4, 30},
      {"P", 24, 2, -30, -30},
  };
  const auto white = PixelImage::ToPixel(kWhite);
  const auto green = PixelImage::ToPixel(kBoard);
  for (const Case& c : cases) {
    PixelImage drawn(90, 40, kBoard);
    for (int y = 0; y < 40; y += 3) drawn.FillRect({0, y, 90, y + 1}, PixelImage::ToPixel(0x00FFFF));
    PixelImage blended = drawn;
    const PixelRect byText = font->DrawSmoothed(drawn, c.x, c.y, c.text, c.em, white, green, c.strike);
    const Font::Coverage coverage = font->SmoothedCoverage(c.text, c.em, c.strike);
    const PixelRect byCoverage = Font::BlendCoverage(blended, c.x, c.y, coverage, white, green);
    EXPECT_TRUE(std::equal(drawn.Data(), drawn.Data() + 90 * 40, blended.Data())) << c.text;
    EXPECT_EQ(byText.left, byCoverage.left) << c.text;
    EXPECT_EQ(byText.top, byCoverage.top) << c.text;
    EXPECT_EQ(byText.right, byCoverage.right) << c.text;
    EXPECT_EQ(byText.bottom, byCoverage.bottom) << c.text;
  }
}

}  // namespace
}  // namespace kansu
