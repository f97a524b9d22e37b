#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Scales.h"
#include "board/DeviceGeometry.h"
#include "board/Figure.h"

namespace kansu {
namespace {

using test::RunsOf;
using K = PieceKind;

constexpr Colour kGreen = 0x008000;
constexpr Colour kYellow = 0x00FFFF;
constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kGrey = 0xC0C0C0;
constexpr Colour kBlack = 0x000000;
constexpr auto Px = PixelImage::ToPixel;

class ScaledFigure : public testing::TestWithParam<double> {
 protected:
  Surface Board() const {
    Surface board(597, 397, kGreen);
    board.SetScale(GetParam());
    board.SetForeColor(kYellow);
    board.SetDrawWidth(2);
    return board;
  }
  DeviceScale Device() const { return {GetParam()}; }
};

// Every grid line is there, and all of them, rows and columns, are equally wide; side AB is as
// wide as a 2-pixel pen at this scale.
TEST_P(ScaledFigure, EveryGridLineIsThereAndAllAreEquallyWide) {
  Surface board = Board();
  board.SetForeColor(kWhite);
  DrawFigure(board, {}, 310, true);
  const DeviceScale device = Device();
  const test::PenWidths widths = test::PenWidthsAt(GetParam());
  const int thin = widths.one;

  // Down a column between two grid columns: the five rows.
  const auto rows = RunsOf(board.Image(), device.PixelCentre(22 + 9), Px(kBlack), true);
  ASSERT_EQ(rows.size(), 5u);
  for (const auto& run : rows) EXPECT_EQ(run.length, thin) << "row at " << run.start;

  // Along a row between two grid rows: the 31 columns but the one under AB, which lies wholly
  // under AB's wider pen as it does at scale 1 (no sliver of it beside AB).
  const int between = device.PixelCentre(180 + 9);
  const auto ab = RunsOf(board.Image(), between, Px(kWhite), false);
  ASSERT_EQ(ab.size(), 1u);
  EXPECT_EQ(ab[0].length, widths.two);
  const auto columns = RunsOf(board.Image(), between, Px(kBlack), false);
  for (const auto& run : columns) {
    EXPECT_NE(run.start, ab[0].start + ab[0].length) << "a sliver of the grid right of AB";
    EXPECT_NE(run.start + run.length, ab[0].start) << "a sliver of the grid left of AB";
  }
  ASSERT_EQ(columns.size(), 30u);
  for (const auto& run : columns) EXPECT_EQ(run.length, thin) << "column at " << run.start;
}

// How far the logical point (px, py) lies inside the piece with left edge x: positive inside,
// negative outside, in logical pixels. The outline's 2-pixel pen is centred on the pixel edge
// at the given coordinate, so the edges lie half a pixel before the pixel centres.
double Inside(K kind, double x, double px, double py) {
  px += 0.5;
  py += 0.5;
  const double right = x + 90;
  const double base = 270;
  switch (kind) {
    case K::Square: return std::min({px - x, right - px, py - 180, base - py});
    case K::HalfRect: return std::min({px - x, right - px, py - 225, base - py});
    case K::Triangle:
      return std::min({right - px, base - py, (py - (base - (px - x))) / std::sqrt(2.0)});
    case K::QuarterCircle:
      return std::min({right - px, base - py, 90 - std::hypot(px - right, py - base)});
    case K::None: break;
  }
  return -1000;
}

// The device pixels well inside one piece at one left edge, each with the colour its fill
// must give it: white left of AB, grey right of it. Pixels near the outline or near AB, where
// the pen lies, are left out.
struct Interior {
  std::vector<std::uint32_t> indices;
  std::vector<PixelImage::Pixel> colours;
};

Interior InteriorOf(K kind, int x, const DeviceScale& device, int deviceWidth) {
  // The pen's half width in logical pixels, and a device pixel more for the rounding.
  const double margin = (device.Pen(2) / 2.0 + 1.5) / device.scale;
  const double abEdge = 310;  // AB's 2-pixel pen is centred on this pixel edge
  Interior interior;
  const int left = static_cast<int>(std::floor(x * device.scale));
  const int right = static_cast<int>(std::ceil((x + 90) * device.scale));
  const int top = static_cast<int>(std::floor(180 * device.scale));
  const int bottom = static_cast<int>(std::ceil(270 * device.scale));
  for (int dy = top; dy < bottom; ++dy) {
    const double py = (dy + 0.5) / device.scale - 0.5;
    for (int dx = left; dx < right; ++dx) {
      const double px = (dx + 0.5) / device.scale - 0.5;
      if (Inside(kind, x, px, py) < margin) continue;
      const double fromAb = px + 0.5 - abEdge;
      if (std::abs(fromAb) < margin) continue;
      interior.indices.push_back(static_cast<std::uint32_t>(dy * deviceWidth + dx));
      interior.colours.push_back(Px(fromAb < 0 ? kWhite : kGrey));
    }
  }
  return interior;
}

// All 125 choices of pieces at all 31 places of P, with the grid under them: no fill leaks out
// of its piece into the board, and no pixel inside a piece is left unfilled or filled with the
// colour of the other side of AB.
TEST_P(ScaledFigure, NoFillLeaksAndNoPieceHasAHoleForAnyChoiceAndPlace) {
  const DeviceScale device = Device();
  constexpr K kKinds[] = {K::None, K::QuarterCircle, K::Triangle, K::HalfRect, K::Square};
  std::map<std::pair<K, int>, Interior> interiors;
  Surface board = Board();
  const int width = board.Image().Width();
  // Pixels of the board far from every piece: above the cells and left of the leftmost one.
  const int farX = device.PixelCentre(5);
  const int farY = device.PixelCentre(100);

  for (const K first : kKinds) {
    for (const K second : kKinds) {
      for (const K third : kKinds) {
        for (int step = 0; step <= 30; ++step) {
          const int px = 310 - 9 * step;
          DrawFigure(board, {first, second, third}, static_cast<std::int16_t>(px), true);
          const PixelImage& image = board.Image();
          const auto where = [&] {
            return "cells " + std::to_string(static_cast<int>(first)) +
                   std::to_string(static_cast<int>(second)) +
                   std::to_string(static_cast<int>(third)) + " at P = " + std::to_string(px);
          };
          ASSERT_EQ(image.At(farX, farY), Px(kGreen)) << "a fill leaked, " << where();
          ASSERT_EQ(image.At(image.Width() - 1, image.Height() - 1), Px(kGreen))
              << "a fill leaked, " << where();
          const K cells[] = {first, second, third};
          for (int i = 0; i < 3; ++i) {
            if (cells[i] == K::None) continue;
            const int left = px + 90 * i;
            auto found = interiors.find({cells[i], left});
            if (found == interiors.end()) {
              found = interiors
                          .emplace(std::make_pair(cells[i], left),
                                   InteriorOf(cells[i], left, device, width))
                          .first;
            }
            const Interior& inside = found->second;
            const PixelImage::Pixel* pixels = image.Data();
            for (std::size_t k = 0; k < inside.indices.size(); ++k) {
              if (pixels[inside.indices[k]] == inside.colours[k]) continue;
              const std::uint32_t index = inside.indices[k];
              FAIL() << "device pixel " << index % width << "," << index / width << " of cell " << i
                     << " is " << std::hex << pixels[index] << ", " << where();
            }
          }
        }
      }
    }
  }
}

// The kept history draws the same picture again: at the same scale pixel for pixel, and after a
// round trip through another scale as if drawn there directly.
TEST_P(ScaledFigure, ANewScaleDrawsTheHistoryAgain) {
  const Cells cells{K::Triangle, K::QuarterCircle, K::Square};
  Surface direct = Board();
  DrawFigure(direct, cells, 256, true);
  DrawGrid(direct);  // over the fills, as a step with the grid shown does

  Surface replayed(597, 397, kGreen);
  replayed.SetForeColor(kYellow);
  replayed.SetDrawWidth(2);
  DrawFigure(replayed, cells, 256, true);
  DrawGrid(replayed);
  replayed.SetScale(GetParam());
  ASSERT_EQ(replayed.Image().Width(), direct.Image().Width());
  EXPECT_TRUE(std::equal(direct.Image().Data(),
                         direct.Image().Data() + direct.Image().Width() * direct.Image().Height(),
                         replayed.Image().Data()));
  const std::vector<PixelImage::Pixel> before(
      replayed.Image().Data(),
      replayed.Image().Data() + replayed.Image().Width() * replayed.Image().Height());
  replayed.SetScale(GetParam());
  EXPECT_TRUE(std::equal(before.begin(), before.end(), replayed.Image().Data()));
  replayed.SetScale(1);
  EXPECT_EQ(replayed.Image().Width(), 597);
  EXPECT_EQ(replayed.Point(355, 260), static_cast<long>(kGrey));
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledFigure, testing::ValuesIn(test::kScales));

}  // namespace
}  // namespace kansu
