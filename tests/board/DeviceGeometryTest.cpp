// Logical pixels on device pixels at a fractional scale, against values worked out by hand.
#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "board/DeviceGeometry.h"

namespace kansu {
namespace {

// At 1.25 device pixels to the logical pixel: each logical edge scaled, then the nearest
// device edge, a half going up (2 × 1.25 = 2.5 → 3; −2 × 1.25 = −2.5 → −2).
TEST(DeviceGeometry, EdgesFallOnTheNearestDevicePixelEdge) {
  struct Case {
    int logical, device;
  };
  const Case cases[] = {{0, 0},   {1, 1},   {2, 3},   {3, 4},     {4, 5},     {6, 8},
                        {-1, -1}, {-2, -2}, {-3, -4}, {599, 749}, {600, 750}, {601, 751}};
  const DeviceScale device{1.25};
  for (const Case& c : cases) {
    EXPECT_EQ(device.Edge(c.logical), c.device) << "logical edge " << c.logical;
  }
}

// What a logical rectangle touches and what lies wholly inside it, and back.
TEST(DeviceGeometry, RectanglesCoverAndHoldTheirDevicePixels) {
  struct Case {
    double scale;
    PixelRect logical, cover, inside;
  };
  const Case cases[] = {
      {1.25, {1, 2, 5, 7}, {1, 2, 7, 9}, {2, 3, 6, 8}},
      {1.5, {1, 1, 3, 4}, {1, 1, 5, 6}, {2, 2, 4, 6}},
      {0.75, {1, 2, 5, 7}, {0, 1, 4, 6}, {1, 2, 3, 5}},
      {1, {-3, 2, 5, 7}, {-3, 2, 5, 7}, {-3, 2, 5, 7}},
  };
  for (const Case& c : cases) {
    const DeviceScale device{c.scale};
    const PixelRect cover = device.Cover(c.logical);
    const PixelRect inside = device.Inside(c.logical);
    EXPECT_EQ((std::array{cover.left, cover.top, cover.right, cover.bottom}),
              (std::array{c.cover.left, c.cover.top, c.cover.right, c.cover.bottom}))
        << "cover at " << c.scale;
    EXPECT_EQ((std::array{inside.left, inside.top, inside.right, inside.bottom}),
              (std::array{c.inside.left, c.inside.top, c.inside.right, c.inside.bottom}))
        << "inside at " << c.scale;
    // The logical pixels a cover lies in hold the rectangle it came from.
    const PixelRect back = device.LogicalCover(cover);
    EXPECT_LE(back.left, c.logical.left);
    EXPECT_LE(back.top, c.logical.top);
    EXPECT_GE(back.right, c.logical.right);
    EXPECT_GE(back.bottom, c.logical.bottom);
  }
}

// The one rounding of a coordinate to a whole pixel: nearest, a half to even, and never a
// value that integer arithmetic could overflow on.
TEST(DeviceGeometry, WholePixelRoundsHalfToEvenAndHoldsFarValues) {
  struct Case {
    double coordinate;
    int pixel;
  };
  const Case cases[] = {{0.5, 0},
                        {1.5, 2},
                        {2.5, 2},
                        {-0.5, 0},
                        {-1.5, -2},
                        {2.4999, 2},
                        {748.75, 749},
                        {1e300, 1 << 24},
                        {-1e300, -(1 << 24)},
                        {std::numeric_limits<double>::quiet_NaN(), 1 << 24},
                        {std::numeric_limits<double>::infinity(), 1 << 24}};
  for (const Case& c : cases) EXPECT_EQ(WholePixel(c.coordinate), c.pixel) << c.coordinate;
}

}  // namespace
}  // namespace kansu
