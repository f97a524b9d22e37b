#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "Ink.h"
#include "board/DeviceGeometry.h"
#include "board/FloodFill.h"
#include "board/Raster.h"

namespace kansu {
namespace {

constexpr Colour kBack = 0x008000;
constexpr Colour kBorder = 0x00FFFF;
constexpr Colour kFill = 0xFFFFFF;

using test::PixelsOf;
using test::SameImage;

class FloodFillToBorderTest : public testing::Test {
 protected:
  FloodFillScratch scratch_;  // shared by the fills of a test, as a surface shares its own
};

// A closed square outline from (10, 10) to (30, 30) with a pen of the given width.
PixelImage ImageWithSquare(int penWidth) {
  PixelImage image(50, 40, kBack);
  const auto pen = PixelImage::ToPixel(kBorder);
  DrawLine(image, 10, 10, 30, 10, penWidth, pen);
  DrawLine(image, 30, 10, 30, 30, penWidth, pen);
  DrawLine(image, 30, 30, 10, 30, penWidth, pen);
  DrawLine(image, 10, 30, 10, 10, penWidth, pen);
  return image;
}

TEST_F(FloodFillToBorderTest, ASeedInsideAClosedOutlineStaysInside) {
  for (const int width : {1, 2, 3}) {
    PixelImage image = ImageWithSquare(width);
    const int borderPixels = PixelsOf(image, kBorder);
    const PixelRect changed =
        FloodFillToBorder(image, 20, 20, kBorder, PixelImage::ToPixel(kFill), scratch_);
    for (int y = 0; y < image.Height(); ++y) {
      for (int x = 0; x < image.Width(); ++x) {
        const Colour c = PixelImage::ToColour(image.At(x, y));
        const bool inside = x > 11 && x < 29 && y > 11 && y < 29;
        const bool outside = x < 8 || x > 32 || y < 8 || y > 32;
        if (inside) {
          EXPECT_EQ(c, kFill) << x << "," << y << " width " << width;
        }
        if (outside) {
          EXPECT_EQ(c, kBack) << x << "," << y << " width " << width;
        }
      }
    }
    EXPECT_EQ(PixelsOf(image, kBorder), borderPixels);
    EXPECT_GE(changed.left, 8);
    EXPECT_LE(changed.right, 32);
  }
}

TEST_F(FloodFillToBorderTest, AnOpenRegionStopsAtTheImageEdges) {
  PixelImage image = ImageWithSquare(2);
  FloodFillToBorder(image, 2, 2, kBorder, PixelImage::ToPixel(kFill), scratch_);
  EXPECT_EQ(PixelImage::ToColour(image.At(0, 0)), kFill);
  EXPECT_EQ(PixelImage::ToColour(image.At(49, 39)), kFill);
  EXPECT_EQ(PixelImage::ToColour(image.At(20, 20)), kBack);  // the inside is not reached
  EXPECT_EQ(PixelsOf(image, kBack), 18 * 18);
  // A second fill with the same scratch memory walks its own region afresh.
  FloodFillToBorder(image, 20, 20, kBorder, PixelImage::ToPixel(kFill), scratch_);
  EXPECT_EQ(PixelsOf(image, kBack), 0);
}

TEST_F(FloodFillToBorderTest, PaintsNothingFromASeedOnTheBorderOrOutside) {
  for (const auto& [x, y] : {std::pair{10, 20}, std::pair{-1, 5}, std::pair{50, 5},
                             std::pair{5, 40}, std::pair{-100000, 100000}}) {
    PixelImage image = ImageWithSquare(2);
    const PixelImage before = image;
    EXPECT_TRUE(
        FloodFillToBorder(image, x, y, kBorder, PixelImage::ToPixel(kFill), scratch_).Empty());
    EXPECT_TRUE(SameImage(before, image));
  }
}

TEST_F(FloodFillToBorderTest, AFillInTheBorderColourOrInTheRegionsOwnColourStillEnds) {
  for (const Colour fill : {kBorder, kBack}) {
    PixelImage image = ImageWithSquare(2);
    FloodFillToBorder(image, 20, 20, kBorder, PixelImage::ToPixel(fill), scratch_);
    EXPECT_EQ(PixelImage::ToColour(image.At(20, 20)), fill);
    EXPECT_EQ(PixelImage::ToColour(image.At(2, 2)), kBack);
  }
}

// Pixels already of the fill colour inside the region are crossed like any other: the fill
// reaches what lies beyond them. A fill in the border colour still paints the whole region.
TEST_F(FloodFillToBorderTest, CrossesPixelsAlreadyOfTheFillColour) {
  struct Case {
    const char* what;
    PixelRect walls[2];  // drawn in the fill colour inside the square before the fill
    Colour fill;
  };
  const Case cases[] = {
      {"an upright wall", {{20, 11, 21, 30}, {}}, kFill},
      {"a level wall", {{11, 18, 30, 20}, {}}, kFill},
      {"a cross", {{15, 11, 17, 30}, {11, 24, 30, 25}}, kFill},
      {"no wall, filled in the border colour", {{}, {}}, kBorder},
  };
  for (const Case& c : cases) {
    PixelImage image = ImageWithSquare(1);
    for (const PixelRect& wall : c.walls) image.FillRect(wall, PixelImage::ToPixel(c.fill));
    const PixelRect changed =
        FloodFillToBorder(image, 12, 12, kBorder, PixelImage::ToPixel(c.fill), scratch_);
    int inside = 0;
    for (int y = 11; y < 30; ++y) {
      for (int x = 11; x < 30; ++x) inside += PixelImage::ToColour(image.At(x, y)) == c.fill;
    }
    EXPECT_EQ(inside, 19 * 19) << c.what;
    EXPECT_EQ(PixelsOf(image, kBack), 50 * 40 - 21 * 21) << c.what;
    EXPECT_EQ(changed.right, 30) << c.what;
    EXPECT_EQ(changed.bottom, 30) << c.what;
  }
}

// The pixels a fill must reach, walked one pixel at a time from the seeds through their four
// neighbours: what the faster row-by-row walk must reproduce exactly.
std::vector<bool> ReachedPixelByPixel(const PixelImage& image,
                                      const std::vector<std::pair<int, int>>& seeds,
                                      Colour border) {
  const PixelImage::Pixel wall = PixelImage::ToPixel(border);
  std::vector<bool> seen(static_cast<std::size_t>(image.Width()) * image.Height());
  std::vector<std::pair<int, int>> todo;
  const auto reach = [&](int x, int y) {
    if (!image.Contains(x, y) || image.At(x, y) == wall) return;
    const std::size_t at = static_cast<std::size_t>(y) * image.Width() + x;
    if (seen[at]) return;
    seen[at] = true;
    todo.emplace_back(x, y);
  };
  for (const auto& [x, y] : seeds) reach(x, y);
  while (!todo.empty()) {
    const auto [x, y] = todo.back();
    todo.pop_back();
    reach(x - 1, y);
    reach(x + 1, y);
    reach(x, y - 1);
    reach(x, y + 1);
  }
  return seen;
}

// The image with every reached pixel of the fill colour, and the rectangle that changed.
std::pair<PixelImage, PixelRect> FilledWhereReached(const PixelImage& image,
                                                    const std::vector<bool>& reached,
                                                    PixelImage::Pixel fill) {
  PixelImage out = image;
  PixelRect changed{};
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      if (!reached[static_cast<std::size_t>(y) * image.Width() + x]) continue;
      out.Set(x, y, fill);
      if (image.At(x, y) != fill) changed = changed.United(PixelRect{x, y, x + 1, y + 1});
    }
  }
  return {out, changed};
}

// Walls of the border colour and islands of the fill colour scattered over a new image.
PixelImage Scattered(int width, int height, int wallsPerMille, int fillsPerMille,
                     std::mt19937& random) {
  PixelImage image(width, height, kBack);
  std::uniform_int_distribution<int> perMille(0, 999);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int draw = perMille(random);
      if (draw < wallsPerMille) {
        image.Set(x, y, PixelImage::ToPixel(kBorder));
      } else if (draw < wallsPerMille + fillsPerMille) {
        image.Set(x, y, PixelImage::ToPixel(kFill));
      }
    }
  }
  return image;
}

void ExpectSameRect(const PixelRect& a, const PixelRect& b, const std::string& where) {
  EXPECT_EQ(a.left, b.left) << where;
  EXPECT_EQ(a.top, b.top) << where;
  EXPECT_EQ(a.right, b.right) << where;
  EXPECT_EQ(a.bottom, b.bottom) << where;
}

// The rows' runs are searched several pixels at a time: runs of every length and place in a
// row, walls of the border colour and islands of the fill colour scattered through the region,
// must give exactly the pixels, and the changed rectangle, of the walk pixel by pixel.
TEST_F(FloodFillToBorderTest, PaintsExactlyWhatAWalkPixelByPixelReaches) {
  struct Case {
    const char* what;
    int width, height;
    int wallsPerMille, fillsPerMille;
  };
  const Case cases[] = {
      {"narrow rows, few walls", 7, 40, 60, 0},
      {"rows of odd lengths, walls and islands", 37, 30, 120, 200},
      {"wide rows, sparse walls", 203, 25, 15, 30},
      {"mostly of the fill colour already", 61, 40, 80, 700},
      {"a maze of walls", 45, 45, 380, 100},
  };
  const PixelImage::Pixel fill = PixelImage::ToPixel(kFill);
  std::mt19937 random(29);
  for (const Case& c : cases) {
    for (int round = 0; round < 20; ++round) {
      PixelImage image = Scattered(c.width, c.height, c.wallsPerMille, c.fillsPerMille, random);
      const int seedX = std::uniform_int_distribution<int>(0, c.width - 1)(random);
      const int seedY = std::uniform_int_distribution<int>(0, c.height - 1)(random);
      const auto [expected, expectedChange] =
          FilledWhereReached(image, ReachedPixelByPixel(image, {{seedX, seedY}}, kBorder), fill);
      const PixelRect changed = FloodFillToBorder(image, seedX, seedY, kBorder, fill, scratch_);
      const std::string where = std::string(c.what) + ", round " + std::to_string(round);
      ASSERT_TRUE(SameImage(expected, image)) << where;
      ExpectSameRect(changed, expectedChange, where);
    }
  }
}

// At a scale other than 1 the device image is filled from every device pixel whose logical
// pixel the logical fill reached, wherever the device's own walls split the region: at scales
// above and below 1, whole and fractional, with walls on both pictures.
TEST_F(FloodFillToBorderTest, AScaledFillSpreadsFromEveryDevicePixelTheLogicalFillReached) {
  const PixelImage::Pixel fill = PixelImage::ToPixel(kFill);
  std::mt19937 random(2027);
  FloodFillScratch logicalScratch;
  for (const double scale : {0.5, 0.75, 1.25, 2.0, 3.0}) {
    const DeviceScale device{scale};
    for (int round = 0; round < 12; ++round) {
      constexpr int kWidth = 41, kHeight = 23;
      PixelImage logical = Scattered(kWidth, kHeight, 150, 50, random);
      PixelImage image =
          Scattered(device.Extent(kWidth), device.Extent(kHeight), 220, 100, random);
      const int seedX = std::uniform_int_distribution<int>(0, kWidth - 1)(random);
      const int seedY = std::uniform_int_distribution<int>(0, kHeight - 1)(random);
      const std::vector<bool> logicalReached =
          ReachedPixelByPixel(logical, {{seedX, seedY}}, kBorder);
      FloodFillToBorder(logical, seedX, seedY, kBorder, fill, logicalScratch);
      std::vector<std::pair<int, int>> seeds;
      for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
          const int lx = device.LogicalOf(x), ly = device.LogicalOf(y);
          if (lx < kWidth && ly < kHeight && logicalReached[ly * kWidth + lx]) {
            seeds.emplace_back(x, y);
          }
        }
      }
      const auto [expected, expectedChange] =
          FilledWhereReached(image, ReachedPixelByPixel(image, seeds, kBorder), fill);
      const PixelRect changed =
          FloodFillLikeLogical(image, device, kBorder, fill, logicalScratch, kWidth, scratch_);
      const std::string where =
          "scale " + std::to_string(scale) + ", round " + std::to_string(round);
      ASSERT_TRUE(SameImage(expected, image)) << where;
      ExpectSameRect(changed, expectedChange, where);
    }
  }
}

TEST_F(FloodFillToBorderTest, WalksAWindingRegionOfAMillionPixels) {
  // A serpentine corridor: a fill by recursion would overflow the stack here.
  PixelImage image(1000, 1000, kBack);
  const auto wall = PixelImage::ToPixel(kBorder);
  for (int x = 2; x < 1000; x += 4) {
    const bool fromTop = (x / 4) % 2 == 0;
    DrawLine(image, x, fromTop ? 0 : 2, x, fromTop ? 997 : 999, 1, wall);
  }
  FloodFillToBorder(image, 0, 0, kBorder, PixelImage::ToPixel(kFill), scratch_);
  EXPECT_EQ(PixelsOf(image, kBack), 0);
}

// The scratch's marks count fills in a small number that wraps: a fill after the wrap must
// not take an earlier fill's marks for its own. Inside and outside of the square are filled in
// turn, over and over, each fill changing its whole side.
TEST_F(FloodFillToBorderTest, AScratchUsedForManyFillsStillFillsEachWhole) {
  PixelImage image = ImageWithSquare(1);
  const PixelImage::Pixel colours[] = {PixelImage::ToPixel(kFill), PixelImage::ToPixel(kBack)};
  for (int fill = 0; fill < 600; ++fill) {
    const bool inside = fill % 4 < 2;
    const PixelImage::Pixel colour = colours[fill % 2];
    const PixelRect changed = inside
                                  ? FloodFillToBorder(image, 20, 20, kBorder, colour, scratch_)
                                  : FloodFillToBorder(image, 2, 2, kBorder, colour, scratch_);
    ASSERT_FALSE(changed.Empty()) << "fill " << fill;
    ASSERT_EQ(image.At(inside ? 11 : 0, inside ? 11 : 0), colour) << "fill " << fill;
    ASSERT_EQ(image.At(inside ? 29 : 49, inside ? 29 : 39), colour) << "fill " << fill;
  }
}

// A scratch keeps what it works out for a scale from one fill to the next: a window zoomed in
// and out fills with the same scratch at scales larger and smaller than before, and each fill
// must paint what a fill with a scratch of its own paints.
TEST_F(FloodFillToBorderTest, AScratchKeptAcrossScalesFillsAsAFreshOneAtEachScale) {
  const PixelImage::Pixel fill = PixelImage::ToPixel(kFill);
  std::mt19937 random(1225);
  FloodFillScratch logicalScratch;
  for (const double scale : {3.0, 2.0, 1.25, 0.75, 2.0, 1.5, 0.5, 2.28}) {
    const DeviceScale device{scale};
    constexpr int kWidth = 47, kHeight = 29;
    PixelImage logical = Scattered(kWidth, kHeight, 150, 50, random);
    const PixelImage image =
        Scattered(device.Extent(kWidth), device.Extent(kHeight), 200, 100, random);
    logical.Set(kWidth / 2, kHeight / 2, PixelImage::ToPixel(kBack));
    FloodFillToBorder(logical, kWidth / 2, kHeight / 2, kBorder, fill, logicalScratch);
    PixelImage kept = image;
    PixelImage fresh = image;
    FloodFillScratch own;
    const PixelRect keptChange =
        FloodFillLikeLogical(kept, device, kBorder, fill, logicalScratch, kWidth, scratch_);
    const PixelRect freshChange =
        FloodFillLikeLogical(fresh, device, kBorder, fill, logicalScratch, kWidth, own);
    const std::string where = "scale " + std::to_string(scale);
    ASSERT_FALSE(freshChange.Empty()) << where;
    ASSERT_TRUE(SameImage(kept, fresh)) << where;
    ExpectSameRect(keptChange, freshChange, where);
  }
}

}  // namespace
}  // namespace kansu
