#include <gtest/gtest.h>

#include <array>
#include <string>

#include "Ink.h"
#include "TestFont.h"
#include "board/Colour.h"
#include "chart/Graph.h"
#include "chart/GraphUnderlay.h"
#include "model/AreaTable.h"

namespace kansu {
namespace {

using test::PixelsOf;
using test::SameImage;

constexpr Colour kBack = 0xC0FFFF;
constexpr Colour kBlue = 0xFF0000;
constexpr Colour kGreen = 0x008000;
// Colours of this test's own, so that the drawing is seen to take them from its caller.
constexpr GraphUnderlayLook kLook{
    Rgb(0xF0, 0x6C, 0x00), {Rgb(0xB0, 0x90, 0xE0), Rgb(0xE0, 0xA0, 0xC0), Rgb(0xD0, 0xC8, 0xB0)}};

Surface GraphPaper() {
  Surface gamen(389, 509, kBack);
  gamen.SetFont(test::JapaneseFont());
  gamen.SetFontSize(9);
  DrawGraphAxes(gamen, 0);
  return gamen;
}

// The curve of a figure after `steps` steps out, plotted as the window plots it.
GraphCurve Plotted(std::array<PieceKind, 3> cells, int steps, Surface* onto = nullptr) {
  ExerciseState state;
  state.arcArea = kQuarterCircleProfile;
  state.cells = cells;
  BuildAreaTable(state);
  Surface scratch = GraphPaper();
  GraphCurve curve;
  for (int k = 1; k <= steps; ++k) {
    StepOut(state);
    const double x = k / 2.0;
    // Put together piece by piece: " " + a string makes g++ 12 warn of an overlapping copy.
    std::string text(1, ' ');
    text += std::to_string(x);
    PlotGraphSegment(onto ? *onto : scratch, state, text, 0, curve);
  }
  return curve;
}

PixelRect Around(double x, double y, int reach) {
  return {static_cast<int>(x) - reach, static_cast<int>(y) - reach, static_cast<int>(x) + reach + 1,
          static_cast<int>(y) + reach + 1};
}

TEST(GraphUnderlay, WithNothingToShowItDrawsNothingAtAll) {
  Surface gamen = GraphPaper();
  const Surface before = gamen;
  const std::size_t operations = gamen.KeptOperations();
  DrawGraphUnderlay(gamen, KeptGraphs{}, Prediction{}, kLook);
  EXPECT_TRUE(SameImage(gamen, before));
  EXPECT_EQ(gamen.KeptOperations(), operations);
}

TEST(GraphUnderlay, EachPredictedPointShowsInThePredictionsColourAndOnlyThere) {
  Prediction prediction;
  prediction.Set(3, 10);   // a lone point at x = 1.5 cm
  prediction.Set(20, 40);  // two neighbours, x = 10 and 10.5 cm
  prediction.Set(21, 44);
  Surface gamen = GraphPaper();
  DrawGraphUnderlay(gamen, KeptGraphs{}, prediction, kLook);
  // A 5-pixel square on each point; the dashes between the neighbours.
  EXPECT_EQ(PixelsOf(gamen, kLook.prediction, Around(35 + 31.5, 465 - 52.5, 2)), 25);
  EXPECT_GT(PixelsOf(gamen, kLook.prediction, {35 + 211, 465 - 231, 35 + 220, 465 - 210}), 10);
  const int all = PixelsOf(gamen, kLook.prediction);
  const int nearPoints =
      PixelsOf(gamen, kLook.prediction, Around(35 + 31.5, 465 - 52.5, 2)) +
      PixelsOf(gamen, kLook.prediction, {35 + 207, 465 - 234, 35 + 224, 465 - 207});
  EXPECT_EQ(all, nearPoints) << "no prediction's ink away from its points";
  // The lone point is joined to nothing: nothing between it and its neighbours' places.
  EXPECT_EQ(PixelsOf(gamen, kLook.prediction, {35 + 35, 0, 35 + 200, 509}), 0);
  EXPECT_EQ(PixelsOf(gamen, kGreen), PixelsOf(GraphPaper(), kGreen)) << "the grid over it, whole";
}

TEST(GraphUnderlay, KeptGraphsShowOldestUnderNewestEachInItsOwnColour) {
  KeptGraphs kept;
  // Three figures' graphs, all from the origin: where they cross the newest lies on top.
  kept.Keep(Plotted({PieceKind::Square, PieceKind::None, PieceKind::None}, 12));
  kept.Keep(Plotted({PieceKind::Triangle, PieceKind::None, PieceKind::None}, 12));
  kept.Keep(Plotted({PieceKind::HalfRect, PieceKind::None, PieceKind::None}, 12));
  Surface gamen = GraphPaper();
  DrawGraphUnderlay(gamen, kept, Prediction{}, kLook);
  for (std::size_t age = 0; age < kKeptGraphLimit; ++age) {
    EXPECT_GT(PixelsOf(gamen, kLook.kept[age]), 100) << "kept graph " << age;
  }
  // All three start at the origin: the newest is seen there, just right of the y axis.
  EXPECT_EQ(gamen.Point(37, 463), static_cast<long>(kLook.kept[0]));
  EXPECT_EQ(PixelsOf(gamen, kBlue), 0);
}

TEST(GraphUnderlay, TheCurveDrawnAgainLiesOverTheUnderlayAsTheStepsLeftIt) {
  const std::array<PieceKind, 3> cells{PieceKind::Square, PieceKind::Triangle, PieceKind::None};
  // As the steps draw it on plain paper, and drawn again at once.
  Surface stepped = GraphPaper();
  const GraphCurve curve = Plotted(cells, 20, &stepped);
  Surface redrawn = GraphPaper();
  RedrawGraph(redrawn, KeptGraphs{}, Prediction{}, curve, kLook);
  EXPECT_TRUE(SameImage(stepped, redrawn));

  // With a prediction along y = 5x: the curve of the square (y = 5x up to x = 5) covers it
  // where they meet, and the prediction shows where they part.
  Prediction prediction;
  for (int index = 0; index <= 20; ++index) prediction.Set(index, 5 * index / 2);
  RedrawGraph(redrawn, KeptGraphs{}, prediction, curve, kLook);
  EXPECT_EQ(PixelsOf(redrawn, kBlue), PixelsOf(stepped, kBlue));
  EXPECT_GT(PixelsOf(redrawn, kLook.prediction), 50);
  EXPECT_EQ(redrawn.Point(35 + 42 + 1, 465 - 52 - 1), static_cast<long>(kBlue)) << "x = 2 cm";
}

}  // namespace
}  // namespace kansu
