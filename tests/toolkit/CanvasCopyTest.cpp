// What the page copies to its canvases: only what differs from what they show.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "platform/web/CanvasCopy.h"

namespace kansu {

// Found by the vectors' comparison (in kansu, beside PixelRect), and shown when one fails.
bool operator==(const PixelRect& a, const PixelRect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
void PrintTo(const PixelRect& r, std::ostream* out) {
  *out << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}

namespace {

using Parts = std::vector<PixelRect>;

// A picture as large as its canvas: all of it at first, then only what changed, a run of
// rows at a time as wide as their changes.
TEST(ShownImageTest, APictureIsCopiedWholeOnceThenOnlyWhereItChanged) {
  PixelImage picture(20, 10, 0x000000);  // black is opaque, unlike a canvas just sized
  ShownImage shown;
  EXPECT_EQ(shown.Differences(picture, picture.Bounds()), (Parts{{0, 0, 20, 10}}));
  EXPECT_EQ(shown.Differences(picture, picture.Bounds()), Parts{});

  picture.Set(3, 2, PixelImage::ToPixel(0xFF0000));
  picture.Set(7, 3, PixelImage::ToPixel(0xFF0000));
  picture.Set(5, 6, PixelImage::ToPixel(0xFF0000));
  EXPECT_EQ(shown.Differences(picture, picture.Bounds()), (Parts{{3, 2, 8, 4}, {5, 6, 6, 7}}));
  // Outside the rectangle asked for, a change waits.
  picture.Set(0, 0, PixelImage::ToPixel(0x00FF00));
  EXPECT_EQ(shown.Differences(picture, {1, 0, 20, 10}), Parts{});
  EXPECT_EQ(shown.Differences(picture, picture.Bounds()), (Parts{{0, 0, 1, 1}}));

  // A canvas sized afresh shows nothing: everything again.
  shown.Forget();
  EXPECT_EQ(shown.Differences(picture, {0, 4, 20, 6}), (Parts{{0, 4, 20, 6}}));
}

// A layer's canvas starts clear: a part drawn on clear pixels is copied only where it paints,
// and drawn again clear (a label gone from there) only where it had painted.
TEST(ShownImageTest, APartOfALayerIsCopiedWherePaintedAndWhereItWas) {
  ShownImage shown;
  shown.Sized(100, 50);
  PixelImage part = PixelImage::Clear(30, 6);
  EXPECT_EQ(shown.Differences(part, 10, 20, {10, 20, 40, 26}), Parts{});

  part.FillRect({4, 1, 9, 3}, PixelImage::ToPixel(0x000000));
  EXPECT_EQ(shown.Differences(part, 10, 20, {10, 20, 40, 26}), (Parts{{14, 21, 19, 23}}));

  part = PixelImage::Clear(30, 6);
  EXPECT_EQ(shown.Differences(part, 10, 20, {10, 20, 40, 26}), (Parts{{14, 21, 19, 23}}));
  EXPECT_EQ(shown.Differences(part, 10, 20, {10, 20, 40, 26}), Parts{});

  // Only the canvas, the part and the rectangle asked for, together, are looked at.
  part.FillRect(part.Bounds(), PixelImage::ToPixel(0x000000));
  EXPECT_EQ(shown.Differences(part, 90, 47, {0, 0, 100, 50}), (Parts{{90, 47, 100, 50}}));
  EXPECT_EQ(shown.Differences(part, -5, -5, {0, 0, 3, 100}), (Parts{{0, 0, 3, 1}}));
}

TEST(CanvasCopyTest, RedAndBlueChangePlacesAndTheBufferIsKept) {
  PixelImage image(3, 2, 0x000000);
  image.Set(1, 1, PixelImage::ToPixel(0x123456));  // a Colour is 0xBBGGRR
  std::vector<std::uint32_t> out(100, 7);
  CopyRgba(image, {1, 1, 3, 2}, out);
  ASSERT_EQ(out.size(), 100u);  // long enough already: not shrunk, not filled again
  // R, G, B, A in memory, as a little-endian word: 0xAABBGGRR.
  EXPECT_EQ(out[0], 0xFF123456u);
  EXPECT_EQ(out[1], 0xFF000000u);
  EXPECT_EQ(out[2], 7u);
}

}  // namespace
}  // namespace kansu
