#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Scales.h"
#include "TestFont.h"
#include "board/DeviceGeometry.h"
#include "chart/Graph.h"
#include "chart/ValueTable.h"
#include "model/AreaTable.h"
#include "model/BoardGeometry.h"
#include "model/DistanceText.h"
#include "model/ExerciseState.h"
#include "model/Int16.h"
#include "model/NumberText.h"

namespace kansu {
namespace {

using test::RunsOf;
using K = PieceKind;
constexpr auto Px = PixelImage::ToPixel;

constexpr Colour kBack = 0xC0FFFF;  // both boxes' pale yellow
constexpr Colour kGreen = 0x008000;
constexpr Colour kBlack = 0x000000;
constexpr Colour kBlue = 0xFF0000;

class ScaledChart : public testing::TestWithParam<double> {
 protected:
  DeviceScale Device() const { return {GetParam()}; }
  Surface Gamen() const {
    Surface gamen(389, 509, kBack);
    gamen.SetScale(GetParam());
    gamen.SetFont(test::JapaneseFont());
    gamen.SetFontSize(9);
    return gamen;
  }
};

// Pixels of `pixel` in device rows [top, bottom) that differ between two images.
int Differences(const PixelImage& a, const PixelImage& b, int top, int bottom,
                PixelImage::Pixel pixel) {
  int differences = 0;
  for (int y = std::max(top, 0); y < std::min(bottom, a.Height()); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      if ((a.At(x, y) == pixel) != (b.At(x, y) == pixel)) ++differences;
    }
  }
  return differences;
}

// All 22 rows and 17 columns of the squared paper are there, every one as wide as the others,
// and the double axes are solid.
TEST_P(ScaledChart, EveryGraphLineIsThereAndAllAreEquallyWide) {
  Surface gamen = Gamen();
  DrawGraphAxes(gamen, 0);
  const DeviceScale device = Device();
  const int thin = test::PenWidthsAt(GetParam()).one;

  auto rows = RunsOf(gamen.Image(), device.PixelCentre(35 + 10), Px(kGreen), true);
  ASSERT_EQ(rows.size(), 22u);
  const test::Run axis = rows.back();  // y = 465 and the second line below it
  rows.pop_back();
  for (const auto& run : rows) EXPECT_EQ(run.length, thin) << "row at " << run.start;
  EXPECT_GE(axis.length, thin);  // below scale 1 the two lines may fall on one device row
  EXPECT_LE(axis.length, 2 * thin);

  auto columns = RunsOf(gamen.Image(), device.PixelCentre(465 - 10), Px(kGreen), false);
  ASSERT_EQ(columns.size(), 17u);
  EXPECT_GE(columns.front().length, thin);  // x = 34 and x = 35
  columns.erase(columns.begin());
  for (const auto& run : columns) EXPECT_EQ(run.length, thin) << "column at " << run.start;
}

// The labels under the x axis are the font's own rendering of their texts at the scaled size,
// at the scaled places: not the designed picture stretched.
TEST_P(ScaledChart, TheGraphsDigitsAreTheFontsOwnAtTheScaledSize) {
  Surface gamen = Gamen();
  DrawGraphAxes(gamen, 0);
  const DeviceScale device = Device();
  const auto font = test::JapaneseFont();
  PixelImage expected(gamen.Image().Width(), gamen.Image().Height(), kBack);
  const double em = 9.0 * 96 / 72 * device.scale;
  const auto print = [&](double x, double y, const std::string& text) {
    font->Draw(expected, static_cast<int>(RoundHalfEven(x * device.scale)),
               static_cast<int>(RoundHalfEven(y * device.scale)), text, em, Px(kBlack), 0);
  };
  for (int i = 1; i <= 15; ++i) print(29 + 21 * i - (i >= 10 ? 3 : 0), 470, NumberText(i));
  print(362, 470, "(cm)");
  print(25, 470, "0");
  const int top = static_cast<int>(468 * device.scale);
  EXPECT_GT(Differences(expected, PixelImage(expected.Width(), expected.Height(), kBack), top,
                        expected.Height(), Px(kBlack)),
            0);
  EXPECT_EQ(Differences(gamen.Image(), expected, top, expected.Height(), Px(kBlack)), 0);
}

// The table's bold digits likewise, both rows of a column.
TEST_P(ScaledChart, TheTablesDigitsAreTheFontsOwnAtTheScaledSize) {
  Surface hyo(605, 109, kBack);
  hyo.SetScale(GetParam());
  hyo.SetFont(test::JapaneseFont());
  hyo.SetFontBold(true);
  hyo.SetFontSize(14.25);
  ExerciseState state;
  state.arcArea = kQuarterCircleProfile;
  state.cells = {K::Square, K::HalfRect, K::None};
  BuildAreaTable(state);
  PrintTableEntry(hyo, state, " 6.0", 0);  // x = 6, y = 27.5 at 12 points

  const DeviceScale device = Device();
  const auto font = test::JapaneseFont();
  PixelImage expected(hyo.Image().Width(), hyo.Image().Height(), kBack);
  const auto print = [&](double x, double y, double points, const std::string& text) {
    font->Draw(expected, static_cast<int>(RoundHalfEven(x * device.scale)),
               static_cast<int>(RoundHalfEven(y * device.scale)), text,
               points * 96 / 72 * device.scale, Px(kBlue), test::PenWidthsAt(GetParam()).one);
  };
  print(35 + 35 * 6, 25, 14.25, " 6 ");
  print(35 + 35 * 6 - 7 - 3, 72, 12, " 27.5 ");
  EXPECT_EQ(Differences(hyo.Image(), expected, 0, expected.Height(), Px(kBlue)), 0);
}

// A long lesson on one graph, stepping out and back and out again for hours, keeps only as
// much to draw again as one pass out and back needs; and drawing it again at another scale and
// back gives the same picture.
TEST_P(ScaledChart, AGraphKeepsLittleInALongLessonAndDrawsItAgainAlike) {
  Surface gamen = Gamen();
  ExerciseState state;
  state.arcArea = kQuarterCircleProfile;
  state.cells = {K::Triangle, K::QuarterCircle, K::Square};
  BuildAreaTable(state);
  DrawGraphAxes(gamen, 0);
  state.gx = 35;
  state.gy = 465;
  std::size_t afterOnePass = 0;
  for (int pass = 0; pass < 20; ++pass) {
    for (int step = 1; step <= 30; ++step) {
      state.px = kStartPx - 9 * step;
      PlotGraphSegment(gamen, state, DistanceText(state.px), 0);
    }
    for (int step = 29; step >= 0; --step) {
      state.px = kStartPx - 9 * step;
      PlotGraphSegment(gamen, state, DistanceText(state.px), 1);
    }
    if (pass == 0) afterOnePass = gamen.KeptOperations();
  }
  EXPECT_LE(gamen.KeptOperations(), afterOnePass + 2);

  const std::vector<PixelImage::Pixel> before(
      gamen.Image().Data(), gamen.Image().Data() + gamen.Image().Width() * gamen.Image().Height());
  gamen.SetScale(GetParam() == 2 ? 3 : 2);
  gamen.SetScale(GetParam());
  EXPECT_TRUE(std::equal(before.begin(), before.end(), gamen.Image().Data()));
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledChart, testing::ValuesIn(test::kScales));

}  // namespace
}  // namespace kansu
