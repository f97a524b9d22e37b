/*
 * These tests check the pupil's predicted curve, which is drawn as pointer strokes and kept as
 * whole-number y values at half-centimetre steps of x, and the short list of graphs kept from
 * earlier figures. Helpers turn centimetres into the graph box's pixels and feed a stroke as a
 * press followed by moves. The stored points are then read back one by one or as a line of text.
 * Later tests set and clear points directly, and the last one fills the list of kept graphs past
 * its limit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/GraphScale.h"
#include "model/KeptGraphs.h"
#include "model/Prediction.h"

namespace kansu {
namespace {

// A point of the graph as the graph box's pixels.
double PixelX(double cm) { return kGraphOriginX + kGraphPixelsPerCm * cm; }
// Pixel y grows downwards, so a larger area gives a smaller pixel y.
double PixelY(double cm2) { return kGraphOriginY - kGraphPixelsPerCm2 * cm2; }

// A stroke of the pointer along y = f(x) from x = `from` to x = `to` cm, a position every
// `pixels` graph pixels along x, as a drag reports it.
void Stroke(Prediction& prediction, double from, double to, double pixels,
            const std::function<double(double)>& f) {
  prediction.StrokeFrom(PixelX(from), PixelY(f(from)));
  const double direction = to > from ? 1 : -1;
  // The cast rounds down, so no sample passes `to`; the last StrokeTo below then lands exactly on
  // the end whatever the spacing.
  const int samples = static_cast<int>(std::abs(to - from) * kGraphPixelsPerCm / pixels);
  for (int k = 1; k <= samples; ++k) {
    const double x = from + direction * k * pixels / kGraphPixelsPerCm;
    prediction.StrokeTo(PixelX(x), PixelY(f(x)));
  }
  prediction.StrokeTo(PixelX(to), PixelY(f(to)));
}

// One entry for each index, "-" where nothing is set, so a point at 0 stays distinct from an unset
// one. Every entry ends in a space, the last too, and expected strings must do the same.
std::string Points(const Prediction& prediction) {
  std::string text;
  for (int index = 0; index <= kPredictionLastIndex; ++index) {
    const std::optional<int> y = prediction.At(index);
    text += y ? std::to_string(*y) : std::string("-");
    text += ' ';
  }
  return text;
}

struct StrokeCase {
  const char* name;
  double from, to, pixels;
  std::function<double(double)> f;
};

TEST(PredictionStroke, AStrokeAcrossThePaperGivesItsYAtEveryHalfCentimetre) {
  // Each function stays between 0 and 80 over the whole width, so holding y on the paper never
  // alters an expected value.
  const StrokeCase cases[] = {
      {"a straight line rightwards, 7 px a move", 0, 15, 7, [](double x) { return 4 * x; }},
      {"the same line leftwards", 15, 0, 7, [](double x) { return 4 * x; }},
      {"a curve, 3 px a move", 0, 15, 3, [](double x) { return x * x / 3; }},
      {"a curve in moves longer than a step", 0, 15, 16, [](double x) { return 5 * x; }},
      {"a level line", 15, 0, 5, [](double) { return 42.0; }},
  };
  for (const StrokeCase& c : cases) {
    // A new prediction for each case, so that points from an earlier stroke cannot hide one this
    // stroke missed.
    Prediction prediction;
    Stroke(prediction, c.from, c.to, c.pixels, c.f);
    for (int index = 0; index <= kPredictionLastIndex; ++index) {
      // Index 1 is x = 0.5 and index 30 is x = 15. Halves round away from zero: 5·x at index 1 is
      // 2.5, so 3 is expected.
      const double expected = std::round(c.f(index / 2.0));
      ASSERT_EQ(prediction.At(index), std::optional<int>(static_cast<int>(expected)))
          << c.name << ", x = " << index / 2.0 << ": " << Points(prediction);
    }
  }
}

TEST(PredictionStroke, BetweenTwoPositionsThePointsLieOnTheStraightLine) {
  Prediction prediction;
  prediction.StrokeFrom(PixelX(1), PixelY(10));
  prediction.StrokeTo(PixelX(4), PixelY(40));
  // Index 2 is x = 1 and index 8 is x = 4; 30 cm² over six steps is 5 a step.
  EXPECT_EQ(Points(prediction),
            "- - 10 15 20 25 30 35 40 - - - - - - - - - - - - - - - - - - - - - - ");
}

TEST(PredictionStroke, AStrokeBackOverARangeReplacesItAndLeavesTheRest) {
  Prediction prediction;
  Stroke(prediction, 0, 15, 7, [](double x) { return 4 * x; });
  Stroke(prediction, 10, 5, 4, [](double) { return 60.0; });
  for (int index = 0; index <= kPredictionLastIndex; ++index) {
    // x = 5 to 10 is index 10 to 20, both ends included; elsewhere 4·x is 2·index.
    const int expected = index >= 10 && index <= 20 ? 60 : 2 * index;
    ASSERT_EQ(prediction.At(index), expected) << "x = " << index / 2.0;
  }
}

TEST(PredictionStroke, APressAloneSetsTheNearestPointAndYStaysOnThePaper) {
  struct Case {
    const char* name;
    double x, y;  // graph pixels
    std::string expected;
  };
  // x and y are treated differently off the paper: y is held to 0 or 80, while a press beyond
  // either end of x sets nothing. x = 2.6 goes to index 5 (x = 2.5), and 20.2 is stored as 20.
  const Case cases[] = {
      {"near x = 2.5 cm, y = 20 cm²", PixelX(2.6), PixelY(20.2),
       "- - - - - 20 - - - - - - - - - - - - - - - - - - - - - - - - - "},
      {"above the paper", PixelX(0), 0,
       "80 - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - "},
      {"below the axis", PixelX(15), 500,
       "- - - - - - - - - - - - - - - - - - - - - - - - - - - - - - 0 "},
      {"left of the y axis", 20, PixelY(5),
       "- - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - "},
      {"past x = 15 cm", PixelX(15.5), PixelY(5),
       "- - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - "},
  };
  for (const Case& c : cases) {
    Prediction prediction;
    prediction.StrokeFrom(c.x, c.y);
    EXPECT_EQ(Points(prediction), c.expected) << c.name;
    // A digit in the expected text means that some point is set, even one at 0.
    EXPECT_EQ(prediction.Empty(), c.expected.find_first_of("0123456789") == std::string::npos)
        << c.name;
  }
}

TEST(PredictionStroke, AStrokeOffThePaperSetsOnlyWhatLiesOnIt) {
  Prediction prediction;
  prediction.StrokeFrom(PixelX(-2), PixelY(0));
  // The part from x = −2 must still count for the slope: it gives 20 at x = 0 and 25 at x = 0.5,
  // before the level part at 30.
  prediction.StrokeTo(PixelX(1), PixelY(30));  // y = 10·(x + 2)
  prediction.StrokeTo(PixelX(17), PixelY(30));
  EXPECT_EQ(
      Points(prediction),
      "20 25 30 30 30 30 30 30 30 30 30 30 30 30 30 30 30 30 30 30 30 30 30 30 30 30 30 30 30 "
      "30 30 ");
}

TEST(PredictionPoints, SetKeepsYOnThePaperAndIndicesOffItChangeNothing) {
  Prediction prediction;
  prediction.Set(0, 99);
  prediction.Set(1, -3);
  prediction.Set(2, 17);
  prediction.Set(-1, 5);
  prediction.Set(kPredictionPoints, 5);
  EXPECT_EQ(prediction.At(0), 80);
  EXPECT_EQ(prediction.At(1), 0);
  EXPECT_EQ(prediction.At(2), 17);
  EXPECT_EQ(prediction.At(-1), std::nullopt);
  EXPECT_EQ(prediction.At(kPredictionPoints), std::nullopt);
  prediction.Clear(2);
  EXPECT_EQ(prediction.At(2), std::nullopt);
  // Points 0 and 1 still hold values after point 2 is cleared.
  EXPECT_FALSE(prediction.Empty());
  prediction.ClearAll();
  EXPECT_TRUE(prediction.Empty());
}

// A curve of a single entry; only y differs, which tells the figures apart.
GraphCurve CurveOf(double y) { return {{35, 465, 45.5, y}}; }

TEST(KeptGraphsLimit, TheLastThreeFiguresAreKeptNewestFirst) {
  KeptGraphs kept;
  for (int figure = 1; figure <= 5; ++figure) {
    kept.Keep(CurveOf(400 + figure));
    ASSERT_EQ(kept.Count(), std::min<std::size_t>(figure, kKeptGraphLimit));
    EXPECT_EQ(kept.Graph(0), CurveOf(400 + figure)) << "figure " << figure;
  }
  // After five figures the list holds 405, 404, 403; 401 and 402 have dropped out.
  EXPECT_EQ(kept.Graph(1), CurveOf(404));
  EXPECT_EQ(kept.Graph(2), CurveOf(403));
  kept.Keep({});  // a figure whose graph was never plotted
  // An empty curve takes no place in the list, so the newest is still figure 5's.
  EXPECT_EQ(kept.Graph(0), CurveOf(405));
  kept.Clear();
  EXPECT_TRUE(kept.Empty());
}

}  // namespace
}  // namespace kansu
