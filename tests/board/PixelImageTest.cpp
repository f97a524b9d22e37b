#include <gtest/gtest.h>

#include <utility>

#include "board/PixelImage.h"

namespace kansu {
namespace {

// Every pixel of `image` inside `rect` is `inside`, every other one `outside`.
void ExpectOnly(const PixelImage& image, const PixelRect& rect, PixelImage::Pixel inside,
                PixelImage::Pixel outside) {
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      const bool in = x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
      ASSERT_EQ(image.At(x, y), in ? inside : outside) << x << "," << y;
    }
  }
}

// Filled by blocks of memory that double: every length ends on its last pixel exactly, for
// a colour whose bytes differ (copied) and one whose bytes are alike (set).
TEST(PixelImageTest, FillsEveryPixelAndNoMoreAtEveryLength) {
  for (const Colour colour : {Colour{0x123456}, Colour{0xFFFFFF}}) {
    const PixelImage::Pixel pixel = PixelImage::ToPixel(colour);
    for (const int width : {1, 2, 3, 5, 16, 17, 1000}) {
      const PixelImage image(width, 3, colour);
      ExpectOnly(image, image.Bounds(), pixel, 0);

      PixelImage strip(width + 4, 3, 0x000000);
      const PixelRect run{2, 1, 2 + width, 2};
      EXPECT_EQ(strip.FillRect(run, pixel).right, run.right);
      ExpectOnly(strip, run, pixel, PixelImage::ToPixel(0x000000));
      strip.Fill(pixel);
      ExpectOnly(strip, strip.Bounds(), pixel, 0);
    }
  }
}

// A fill reports the bounds of the pixels it changed, not of the rectangle asked for: for one
// column, a few (filled pixel by pixel) and many (searched from both ends of each row), with
// parts of the rectangle already of its colour.
TEST(PixelImageTest, FillReportsOnlyWhatChanged) {
  const PixelImage::Pixel pixel = PixelImage::ToPixel(0x336699);
  for (const int width : {1, 2, 3, 4, 5, 9}) {
    PixelImage image(12, 8, 0x000000);
    const PixelRect rect{1, 1, 1 + width, 7};
    // The rectangle's first two rows and its left and right columns already of the colour.
    image.FillRect({rect.left, rect.top, rect.right, rect.top + 2}, pixel);
    image.FillRect({rect.left, rect.top, rect.left + 1, rect.bottom}, pixel);
    image.FillRect({rect.right - 1, rect.top, rect.right, rect.bottom}, pixel);
    PixelRect expected{};
    for (int y = rect.top; y < rect.bottom; ++y) {
      for (int x = rect.left; x < rect.right; ++x) {
        if (image.At(x, y) != pixel) expected = expected.United({x, y, x + 1, y + 1});
      }
    }
    const PixelRect changed = image.FillRect(rect, pixel);
    EXPECT_EQ(changed.left, expected.left) << width;
    EXPECT_EQ(changed.top, expected.top) << width;
    EXPECT_EQ(changed.right, expected.right) << width;
    EXPECT_EQ(changed.bottom, expected.bottom) << width;
    ExpectOnly(image, rect, pixel, PixelImage::ToPixel(0x000000));
    EXPECT_TRUE(image.FillRect(rect, pixel).Empty()) << width;
  }
}

TEST(PixelImageTest, ClearIsNoColourAtAll) {
  const PixelImage clear = PixelImage::Clear(7, 5);
  ExpectOnly(clear, clear.Bounds(), 0, 0);
  // Even black is opaque.
  EXPECT_NE(PixelImage::ToPixel(0x000000), 0u);
}

TEST(PixelImageTest, CopiesAreOfTheirOwn) {
  PixelImage image(4, 4, 0x102030);
  PixelImage copy = image;
  copy.Set(1, 2, 0);
  EXPECT_EQ(image.At(1, 2), PixelImage::ToPixel(0x102030));
  image = copy;
  EXPECT_EQ(image.At(1, 2), 0u);
  image.Set(1, 2, 5);
  EXPECT_EQ(copy.At(1, 2), 0u);
  const PixelImage moved = std::move(copy);
  EXPECT_EQ(moved.At(1, 2), 0u);
  EXPECT_EQ(moved.At(0, 0), PixelImage::ToPixel(0x102030));
}

}  // namespace
}  // namespace kansu
