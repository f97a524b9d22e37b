#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "board/DeviceGeometry.h"
#include "board/Raster.h"

namespace kansu {
namespace {

constexpr Colour kBack = 0x008000;
constexpr Colour kPen = 0x00FFFF;

using PixelSet = std::set<std::pair<int, int>>;

// Every pixel is either the background or exactly the pen colour; returns the pen pixels.
PixelSet PenPixels(const PixelImage& image) {
  PixelSet pen;
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      const Colour c = PixelImage::ToColour(image.At(x, y));
      if (c == kPen) {
        pen.insert({x, y});
      } else {
        EXPECT_EQ(c, kBack) << "a mixed colour at " << x << "," << y;
      }
    }
  }
  return pen;
}

TEST(DrawLine, HorizontalAndVerticalLinesCoverThePenSquareAtEachWidth) {
  // A pen of width w covers x − w/2 … x − w/2 + w − 1 around each point of the path.
  for (const int width : {1, 2, 3}) {
    PixelImage image(40, 40, kBack);
    DrawLine(image, 5, 10, 25, 10, width, PixelImage::ToPixel(kPen));
    DrawLine(image, 30, 5, 30, 35, width, PixelImage::ToPixel(kPen));
    PixelSet expected;
    const int low = -(width / 2);
    for (int x = 5; x <= 25; ++x) {
      for (int d = low; d < low + width; ++d) {
        for (int e = low; e < low + width; ++e) expected.insert({x + e, 10 + d});
      }
    }
    for (int y = 5; y <= 35; ++y) {
      for (int d = low; d < low + width; ++d) {
        for (int e = low; e < low + width; ++e) expected.insert({30 + d, y + e});
      }
    }
    EXPECT_EQ(PenPixels(image), expected) << "width " << width;
  }
}

TEST(DrawLine, SlantedLinesAreExactConnectedAndTheSameBothWays) {
  const struct {
    double x1, y1, x2, y2;
  } cases[] = {{3, 3, 37, 20}, {3, 37, 20, 2}, {10, 2, 12, 38}, {0.5, 1.5, 30.5, 29.5}};
  for (const auto& c : cases) {
    for (const int width : {1, 2, 3}) {
      PixelImage forward(40, 40, kBack);
      PixelImage backward(40, 40, kBack);
      DrawLine(forward, c.x1, c.y1, c.x2, c.y2, width, PixelImage::ToPixel(kPen));
      DrawLine(backward, c.x2, c.y2, c.x1, c.y1, width, PixelImage::ToPixel(kPen));
      const PixelSet pixels = PenPixels(forward);
      EXPECT_EQ(pixels, PenPixels(backward));
      // Both end points, rounded half to even, are on the line.
      const int x1 = static_cast<int>(std::nearbyint(c.x1));
      const int y1 = static_cast<int>(std::nearbyint(c.y1));
      const int x2 = static_cast<int>(std::nearbyint(c.x2));
      const int y2 = static_cast<int>(std::nearbyint(c.y2));
      EXPECT_TRUE(pixels.count({x1, y1})) << width;
      EXPECT_TRUE(pixels.count({x2, y2})) << width;
    }
  }
}

TEST(DrawLine, ASinglePointAndFarOffLinesAreSafe) {
  PixelImage image(20, 20, kBack);
  DrawLine(image, 7, 7, 7, 7, 1, PixelImage::ToPixel(kPen));
  EXPECT_EQ(PenPixels(image), (PixelSet{{7, 7}}));

  constexpr double kHuge = 1e300;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    double x1, y1, x2, y2;
  } wild[] = {{-1e6, -1e6, 1e6, 1e6}, {-kHuge, 3, kHuge, 3}, {nan, 0, 5, 5},  {-inf, 10, inf, 10},
              {-1e9, 5, -1e9 + 1, 5}, {100, 100, 200, 200},  {-5, -5, -1, -1},
              // Beside each edge, where the 3-pixel pen's squares lie wholly outside.
              {-3, 5, -3, 15},        {22, 5, 22, 15},       {5, -3, 15, -3},   {5, 22, 15, 22}};
  PixelImage other(20, 20, kBack);
  for (const auto& w : wild) DrawLine(other, w.x1, w.y1, w.x2, w.y2, 3, PixelImage::ToPixel(kPen));
  // The long diagonal and the horizontal with huge ends cross the image; the others miss it,
  // the line with infinite ends included: it has no place to be drawn at.
  const PixelSet pixels = PenPixels(other);
  EXPECT_TRUE(pixels.count({10, 10}));
  EXPECT_TRUE(pixels.count({0, 3}) && pixels.count({19, 3}));
  EXPECT_FALSE(pixels.count({0, 10}));
}

// A line drawn on a part of a picture (a band of a widget repainted) has the pixels of the
// whole picture's line there, however the part's edges cut it: slanted lines of every pen,
// steep and shallow, one end off the picture, cut by bands of several heights.
TEST(DrawLinePart, EachPartHoldsThePixelsOfTheWholeLine) {
  const struct {
    double x1, y1, x2, y2;
    int pen;
  } lines[] = {
      {3, 2, 58, 47, 1}, {5, 60, 40, 1, 3}, {-20, 10, 61, 33, 2}, {30, -9, 34, 70, 5},
      {60, 2, 50, 63, 4},
  };
  for (const auto& line : lines) {
    PixelImage whole(64, 64, kBack);
    DrawLinePart(whole, line.x1, line.y1, line.x2, line.y2, line.pen, PixelImage::ToPixel(kPen));
    for (const int rows : {1, 7, 16, 23}) {
      for (int top = 0; top < 64; top += rows) {
        PixelImage band(64, rows, kBack);
        DrawLinePart(band, line.x1, line.y1 - top, line.x2, line.y2 - top, line.pen,
                     PixelImage::ToPixel(kPen));
        for (int y = 0; y < rows && top + y < 64; ++y) {
          for (int x = 0; x < 64; ++x) {
            ASSERT_EQ(band.At(x, y), whole.At(x, top + y))
                << "line " << line.x1 << "," << line.y1 << " to " << line.x2 << "," << line.y2
                << " in bands of " << rows << " at " << x << "," << top + y;
          }
        }
      }
    }
  }
}

TEST(DrawArc, TouchesOnlyPixelsNearTheCircleAndOnlyWithinItsAngles) {
  for (const int width : {1, 2, 3}) {
    PixelImage image(120, 120, kBack);
    // The upper-left quarter of a circle about (100, 100).
    DrawArc(image, 100, 100, 90, std::numbers::pi / 2, std::numbers::pi, width,
            PixelImage::ToPixel(kPen));
    const PixelSet pixels = PenPixels(image);
    ASSERT_FALSE(pixels.empty());
    for (const auto& [x, y] : pixels) {
      EXPECT_NEAR(std::hypot(x - 100, y - 100), 90, 0.5 + width) << x << "," << y;
      EXPECT_LE(x, 100 + width / 2) << "right of the quarter";
      EXPECT_LE(y, 100 + width / 2) << "below the quarter";
    }
    // It reaches both ends: straight up and straight left of the centre.
    EXPECT_TRUE(pixels.count({100, 10}));
    EXPECT_TRUE(pixels.count({10, 100}));
  }
}

TEST(DrawArc, RunsCounterClockwiseAcrossAngleZero) {
  PixelImage image(60, 60, kBack);
  // From −45° up through 0 to 45°: the right side of the circle only.
  DrawArc(image, 30, 30, 20, -std::numbers::pi / 4, std::numbers::pi / 4, 1,
          PixelImage::ToPixel(kPen));
  const PixelSet pixels = PenPixels(image);
  EXPECT_TRUE(pixels.count({50, 30}));
  for (const auto& [x, y] : pixels) EXPECT_GT(x, 40) << x << "," << y;
}

TEST(DrawArc, WildArgumentsAreSafe) {
  PixelImage image(20, 20, kBack);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  DrawArc(image, nan, 5, 5, 0, 1, 2, PixelImage::ToPixel(kPen));
  DrawArc(image, 5, 5, -3, 0, 1, 2, PixelImage::ToPixel(kPen));
  DrawArc(image, 1e300, 5, 5, 0, 1, 2, PixelImage::ToPixel(kPen));
  DrawArc(image, 5, 5, 1e12, 0, 6, 2, PixelImage::ToPixel(kPen));
  EXPECT_TRUE(PenPixels(image).empty());
}

// A line or an arc in logical pixels, drawn at a device scale as a surface draws it.
struct Stroke {
  bool arc;
  double a, b, c, d;  // a line's ends, or an arc's centre, radius and (c, d) unused
  double start, end;  // an arc's angles
};

// The path is placed for a pen of `logicalPen` pixels on the designed picture and
// `devicePen` on the image; the pen drawn with is `drawnPen` pixels wide.
PixelRect DrawStroke(PixelImage& image, const Stroke& stroke, const DeviceScale& device,
                     int logicalPen, int devicePen, int drawnPen, PixelImage::Pixel pixel) {
  const auto path = [&](double v) { return device.Path(v, logicalPen, devicePen); };
  if (stroke.arc) {
    return DrawArc(image, path(stroke.a), path(stroke.b), stroke.c * device.scale, stroke.start,
                   stroke.end, drawnPen, pixel);
  }
  return DrawLine(image, path(stroke.a), path(stroke.b), path(stroke.c), path(stroke.d), drawnPen,
                  pixel);
}

// The one-pixel path of a stroke that lies wholly inside the image: what a pen of one pixel
// draws on a clear picture of that size. A line's path holds one pixel for each column or row
// along its longer extent, each a step from the one before.
std::vector<std::pair<int, int>> PathOf(int width, int height, const Stroke& stroke,
                                        const DeviceScale& device, int logicalPen, int devicePen) {
  PixelImage clear(width, height, kBack);
  DrawStroke(clear, stroke, device, logicalPen, devicePen, 1, PixelImage::ToPixel(kPen));
  const PixelSet pixels = PenPixels(clear);
  if (!stroke.arc) {
    const auto at = [&](double v) { return WholePixel(device.Path(v, logicalPen, devicePen)); };
    const int spanX = std::abs(at(stroke.c) - at(stroke.a));
    const int spanY = std::abs(at(stroke.d) - at(stroke.b));
    EXPECT_EQ(pixels.size(), static_cast<std::size_t>(std::max(spanX, spanY) + 1))
        << "a one-pixel line from " << at(stroke.a) << "," << at(stroke.b);
  }
  return {pixels.begin(), pixels.end()};
}

// A pen of `pen` pixels stamped square by square around each point of `path`: every pixel of
// each square set, and the rectangle around the pixels that were of another colour before.
std::pair<PixelImage, PixelRect> Stamped(const PixelImage& before,
                                         const std::vector<std::pair<int, int>>& path, int pen,
                                         PixelImage::Pixel pixel) {
  PixelImage after = before;
  PixelRect changed{};
  for (const auto& [px, py] : path) {
    for (int y = py - pen / 2; y < py - pen / 2 + pen; ++y) {
      for (int x = px - pen / 2; x < px - pen / 2 + pen; ++x) {
        if (!after.Contains(x, y)) continue;
        if (after.At(x, y) != pixel) changed = changed.United(PixelRect{x, y, x + 1, y + 1});
        after.Set(x, y, pixel);
      }
    }
  }
  return {after, changed};
}

// A pen writes a row's span of its squares at a time: slanting lines and arcs of random ends,
// centres, radii and angles, pens of 1 to 23 device pixels at scales whole and fractional, on
// pictures with pixels of the pen's colour scattered over them and squares cut by the edges,
// must give exactly the pixels, and the changed rectangle, of the pen's squares stamped one
// by one along the one-pixel path.
TEST(DrawLine, APenLeavesExactlyItsSquaresStampedAlongThePath) {
  constexpr int kWidth = 53, kHeight = 41;
  const PixelImage::Pixel pen = PixelImage::ToPixel(kPen);
  std::mt19937 random(3);
  const auto uniform = [&](double low, double high) {
    // Quarters of a pixel, so that ends fall on halves too and round to the even neighbour.
    return std::floor(std::uniform_real_distribution<double>(low, high)(random) * 4) / 4;
  };
  for (const double scale : {1.0, 0.75, 1.25, 1.5, 2.0, 3.0}) {
    const DeviceScale device{scale};
    const int width = device.Extent(kWidth), height = device.Extent(kHeight);
    for (const int logicalPen : {1, 2, 3, 4, 5, 6, 7, 11}) {
      const int devicePen = device.Pen(logicalPen);
      // The logical room that keeps every device path point inside the image.
      const double low = logicalPen + 1, high = kWidth - logicalPen - 2;
      const double highY = kHeight - logicalPen - 2;
      for (int round = 0; round < 24; ++round) {
        Stroke stroke{};
        stroke.arc = round % 3 == 2;
        if (stroke.arc) {
          stroke.c = uniform(1, (highY - low) / 2);
          stroke.a = uniform(low + stroke.c, high - stroke.c);
          stroke.b = uniform(low + stroke.c, highY - stroke.c);
          stroke.start = std::uniform_real_distribution<double>(-7, 7)(random);
          stroke.end = std::uniform_real_distribution<double>(-7, 7)(random);
        } else {
          stroke = {false, uniform(low, high), uniform(low, highY), uniform(low, high),
                    uniform(low, highY), 0, 0};
        }
        PixelImage before(width, height, kBack);
        std::uniform_int_distribution<int> perMille(0, 999);
        for (int y = 0; y < height; ++y) {
          for (int x = 0; x < width; ++x) {
            if (perMille(random) < 150) before.Set(x, y, pen);
          }
        }
        const auto path = PathOf(width, height, stroke, device, logicalPen, devicePen);
        const auto [expected, expectedChange] = Stamped(before, path, devicePen, pen);
        PixelImage drawn = before;
        const PixelRect changed =
            DrawStroke(drawn, stroke, device, logicalPen, devicePen, devicePen, pen);
        const std::string where = std::string(stroke.arc ? "arc" : "line") + " at scale " +
                                  std::to_string(scale) + ", pen " + std::to_string(devicePen) +
                                  ", round " + std::to_string(round);
        for (int y = 0; y < height; ++y) {
          for (int x = 0; x < width; ++x) {
            ASSERT_EQ(drawn.At(x, y), expected.At(x, y)) << where << " at " << x << "," << y;
          }
        }
        EXPECT_EQ(changed.left, expectedChange.left) << where;
        EXPECT_EQ(changed.top, expectedChange.top) << where;
        EXPECT_EQ(changed.right, expectedChange.right) << where;
        EXPECT_EQ(changed.bottom, expectedChange.bottom) << where;
      }
    }
  }
}

}  // namespace
}  // namespace kansu
