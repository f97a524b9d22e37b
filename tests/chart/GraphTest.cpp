#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "Ink.h"
#include "TestFont.h"
#include "chart/Graph.h"
#include "model/AreaTable.h"

namespace kansu {
namespace {

using test::Describe;
using test::InkOf;
using K = PieceKind;

constexpr Colour kBack = 0xC0FFFF;  // the graph box's pale yellow
constexpr Colour kGreen = 0x008000;
constexpr Colour kBlack = 0x000000;
constexpr Colour kBlue = 0xFF0000;

// The graph box as the window sets it up: 389 × 509 drawable pixels, the default 9 points.
Surface Gamen() {
  Surface gamen(389, 509, kBack);
  gamen.SetFont(test::JapaneseFont());
  gamen.SetFontSize(9);
  return gamen;
}

Surface GraphPaper() {
  Surface gamen = Gamen();
  DrawGraphAxes(gamen, 0);
  return gamen;
}

ExerciseState Built(std::array<K, 3> cells) {
  ExerciseState state;
  state.arcArea = kQuarterCircleProfile;
  state.cells = cells;
  BuildAreaTable(state);
  return state;
}

// The squared paper: horizontal lines at y = 465, 444, …, 24 from x = 35 to 385; vertical
// lines at x = 35, 56, …, 371 from y = 10 to 465; and the second line of each axis, y = 466
// from x = 34 to 384 and x = 34 from y = 10 to 465.
bool IsGrid(int x, int y) {
  const bool row = y <= 465 && y >= 24 && (465 - y) % 21 == 0 && x >= 35 && x <= 385;
  const bool column = x >= 35 && x <= 371 && (x - 35) % 21 == 0 && y >= 10 && y <= 465;
  const bool xAxis = y == 466 && x >= 34 && x <= 384;
  const bool yAxis = x == 34 && y >= 10 && y <= 465;
  return row || column || xAxis || yAxis;
}

// Pixels that are green but not grid, or grid but not green; the first one in `where`.
int GridMismatches(const Surface& gamen, std::string* where = nullptr) {
  int mismatches = 0;
  for (int y = 0; y < gamen.Height(); ++y) {
    for (int x = 0; x < gamen.Width(); ++x) {
      if (IsGrid(x, y) != (gamen.Point(x, y) == static_cast<long>(kGreen))) {
        if (mismatches++ == 0 && where) *where = std::to_string(x) + "," + std::to_string(y);
      }
    }
  }
  return mismatches;
}

TEST(DrawGraphAxes, DrawsTheWholeGridOverAnEmptyBox) {
  Surface gamen = Gamen();
  gamen.SetDrawWidth(3);
  gamen.SetForeColor(kBlue);
  DrawGraphAxes(gamen, 1);
  std::string where;
  EXPECT_EQ(GridMismatches(gamen, &where), 0) << "first at " << where;
  EXPECT_EQ(test::OtherPixels(gamen, kBack, kGreen), InkOf(gamen, kBlack).count);
  // The labels stand left of the y axis and below the x axis, clear of the paper.
  EXPECT_GT(InkOf(gamen, kBlack).count, 0);
  EXPECT_EQ(InkOf(gamen, kBlack, {34, 0, 389, 467}).count, 0) << Describe(InkOf(gamen, kBlack));
  EXPECT_EQ(gamen.DrawWidth(), 1);
  EXPECT_EQ(gamen.ForeColor(), kBlack);
}

// As for the table, each label is compared with the same text printed at the place given on
// an identical box, in a region a little larger than that print's ink: the ink starts a
// blank and a side bearing right of the place, so its edges alone cannot pin the place.
TEST(DrawGraphAxes, PrintsTheLabelsAtTheirPlaces) {
  struct Print {
    const char* text;
    double left, top;
  };
  const std::vector<std::vector<Print>> labels = {
      {{" 1", 50, 470}},
      {{" 9", 218, 470}},
      {{" 10", 236, 470}},
      {{" 15", 341, 470}},
      {{"(cm)", 362, 470}},
      {{"0", 25, 470}},
      {{" 4", 20, 439}},
      {{" 8", 20, 418}},
      {{" 12", 15, 397}},
      {{" 80", 15, 40}},
      {{"(cm  )", 2, 13}, {"2", 22, 10}},  // cm² with the 2 raised into the gap
  };
  const Surface gamen = GraphPaper();
  for (const auto& label : labels) {
    SCOPED_TRACE(label.front().text);
    Surface alone = Gamen();
    for (const Print& print : label) {
      alone.SetCurrentX(print.left);
      alone.SetCurrentY(print.top);
      alone.Print(print.text);
    }
    const test::Ink expected = InkOf(alone, kBlack);
    ASSERT_GT(expected.count, 0);
    const PixelRect region{expected.box.left - 3, expected.box.top - 3, expected.box.right + 3,
                           expected.box.bottom + 3};
    EXPECT_EQ(Describe(InkOf(gamen, kBlack, region)), Describe(expected));
  }
}

TEST(DrawGraphAxes, ModeZeroClearsTheBoxFirstAndOtherModesDrawOver) {
  for (const std::int16_t mode : {0, 1, -1}) {
    SCOPED_TRACE(mode);
    Surface gamen = Gamen();
    gamen.SetDrawWidth(3);
    gamen.Line(100, 100, 300, 300, kBlue);
    DrawGraphAxes(gamen, mode);
    EXPECT_EQ(InkOf(gamen, kBlue).count > 0, mode != 0);
    EXPECT_EQ(GridMismatches(gamen), 0);
  }
}

TEST(PlotGraphSegment, JoinsTheLastPointToTheNewOneAndKeepsItsYWhole) {
  const struct {
    std::array<K, 3> cells;
    double px;
    const char* readOut;
    double gx, gy;        // the last plotted point before
    double newGx, newGy;  // after
    double exactY;        // where the segment ends
  } cases[] = {
      {{K::Triangle, K::None, K::None}, 301, " 0.5", 35, 465, 45.5, 464, 464.34375},
      {{K::Triangle, K::None, K::None}, 292, " 1.0", 45.5, 464, 56, 462, 462.375},
      // 465 − 5.25·2 = 454.5 goes to the even 454.
      {{K::Triangle, K::None, K::None}, 274, " 2.0", 66.5, 459, 77, 454, 454.5},
      {{K::Square, K::Square, K::Square}, 40, " 15.0", 339.5, 84, 350, 71, 71.25},
      // The last entry of the table.
      {{K::Square, K::Square, K::Square}, 40, " 16", 350, 71, 371, 71, 71.25},
      // A read-out that begins with no number is x = 0.
      {{K::Triangle, K::None, K::None}, 301, "χ", 45.5, 464, 35, 465, 465},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.readOut);
    ExerciseState state = Built(c.cells);
    state.px = c.px;
    state.gx = c.gx;
    state.gy = static_cast<std::int16_t>(c.gy);
    Surface gamen = GraphPaper();
    PlotGraphSegment(gamen, state, c.readOut, 0);
    EXPECT_EQ(state.gx, c.newGx);
    EXPECT_EQ(state.gy, c.newGy);
    // The pen's 3 × 3 square around the segment's end shows some blue, unless grid lines
    // drawn afterwards cover it all.
    const int endX = static_cast<int>(std::lround(c.newGx));
    const int endY = static_cast<int>(std::lround(c.exactY));
    EXPECT_GT(InkOf(gamen, kBlue, {endX - 1, endY - 1, endX + 2, endY + 2}).count, 0);
    // The grid is drawn again over the curve.
    EXPECT_EQ(GridMismatches(gamen), 0);
    EXPECT_EQ(gamen.DrawWidth(), 1);
    EXPECT_EQ(gamen.ForeColor(), kBlack);
  }
}

TEST(PlotGraphSegment, TheSegmentToX1IsDrawnWithAThreePixelPenUnderTheGrid) {
  ExerciseState state = Built({K::Triangle, K::None, K::None});  // area(2) = 0.5
  state.px = 292;
  state.gx = 45.5;
  state.gy = 464;
  Surface gamen = GraphPaper();
  PlotGraphSegment(gamen, state, " 1.0", 0);
  // From (46, 464) to (56, 462) once rounded to pixels, widened one pixel each way; the grid
  // lines y = 465 and x = 56 are drawn over it again.
  const test::Ink blue = InkOf(gamen, kBlue);
  EXPECT_EQ(blue.box.left, 45);
  EXPECT_EQ(blue.box.right, 58);
  EXPECT_EQ(blue.box.top, 461);
  EXPECT_EQ(blue.box.bottom, 465);
  EXPECT_EQ(gamen.Point(56, 462), static_cast<long>(kGreen));
  EXPECT_EQ(gamen.Point(57, 462), static_cast<long>(kBlue));
  EXPECT_EQ(gamen.Point(50, 465), static_cast<long>(kGreen));
}

TEST(PlotGraphSegment, AnEraseRemovesTheLastSegmentAndRestoresTheGridUnderIt) {
  ExerciseState state = Built({K::Triangle, K::None, K::None});
  Surface gamen = GraphPaper();
  state.px = 301;
  PlotGraphSegment(gamen, state, " 0.5", 0);  // from the origin
  const Surface firstSegment = gamen;
  const ExerciseState atFirstPoint = state;

  state.px = 292;
  PlotGraphSegment(gamen, state, " 1.0", 0);
  ASSERT_GT(InkOf(gamen, kBlue, {50, 0, 389, 509}).count, 0);
  state.px = 301;
  PlotGraphSegment(gamen, state, " 0.5", 1);

  EXPECT_EQ(state.gx, atFirstPoint.gx);
  EXPECT_EQ(state.gy, atFirstPoint.gy);
  EXPECT_EQ(GridMismatches(gamen), 0);
  // Everything is as it was after the first segment, except that the erase's pen, centred on
  // the shared point, also takes the first segment's blue end away there.
  int changed = 0;
  for (int y = 0; y < gamen.Height(); ++y) {
    for (int x = 0; x < gamen.Width(); ++x) {
      const long now = gamen.Point(x, y);
      const long before = firstSegment.Point(x, y);
      if (now == before) continue;
      ++changed;
      EXPECT_EQ(before, static_cast<long>(kBlue)) << x << "," << y;
      EXPECT_EQ(now, static_cast<long>(kBack)) << x << "," << y;
      EXPECT_LE(std::abs(x - 46) + std::abs(y - 464), 2) << x << "," << y;
    }
  }
  EXPECT_LE(changed, 9);
}

TEST(PlotGraphSegment, AtTheStartNothingHappensInEitherMode) {
  for (const std::int16_t mode : {0, 1}) {
    SCOPED_TRACE(mode);
    ExerciseState state = Built({K::Square, K::None, K::None});
    state.px = 310;
    state.gx = 45.5;
    state.gy = 452;
    Surface gamen = Gamen();  // not even the grid is drawn
    gamen.SetDrawWidth(2);
    gamen.SetForeColor(0x123456);
    for (const char* readOut : {" 0.0", " 1.0"}) PlotGraphSegment(gamen, state, readOut, mode);
    EXPECT_EQ(InkOf(gamen, kBack).count, 389 * 509);
    EXPECT_EQ(state.gx, 45.5);
    EXPECT_EQ(state.gy, 452);
    EXPECT_EQ(gamen.DrawWidth(), 2);
    EXPECT_EQ(gamen.ForeColor(), 0x123456u);
  }
}

TEST(PlotGraphSegment, ADistanceBeyondTheTableDrawsAndChangesNothing) {
  const std::string huge = "1" + std::string(300, '0');  // 1e300
  const std::vector<std::string> readOuts = {" 17.0", " 16.75", " 33",     "-0.5",
                                             "-1",    huge,     "-" + huge};
  for (const std::string& readOut : readOuts) {
    for (const std::int16_t mode : {0, 1}) {
      SCOPED_TRACE(testing::Message() << readOut << " mode " << mode);
      ExerciseState state = Built({K::Square, K::Square, K::Square});
      state.px = 292;
      state.gx = 56;
      state.gy = 455;
      Surface gamen = GraphPaper();
      gamen.SetDrawWidth(2);
      gamen.SetForeColor(0x123456);
      const Surface before = gamen;
      PlotGraphSegment(gamen, state, readOut, mode);
      EXPECT_TRUE(test::SameImage(gamen, before));
      EXPECT_EQ(state.gx, 56);
      EXPECT_EQ(state.gy, 455);
      EXPECT_EQ(gamen.DrawWidth(), 2);
      EXPECT_EQ(gamen.ForeColor(), 0x123456u);
    }
  }
}

}  // namespace
}  // namespace kansu
