/*
 * Paints the graph box in layers, later drawing covering earlier: kept graphs, prediction, then
 * the current curve. The curves arrive as pixels and are drawn unchanged, while the prediction
 * holds areas that PointX and PointY scale to the box. Thick lines cover the paper, so the grid is
 * drawn again after them.
 */
#include "chart/GraphUnderlay.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "chart/Graph.h"
#include "model/GraphScale.h"

namespace kansu {

namespace {

// In pixels of the graph box.
constexpr int kKeptPen = 3;
constexpr int kPredictionPen = 3;
constexpr int kPredictionPointPen = 5;  // the square on each predicted point
constexpr double kDash = 6;             // a dash of the prediction's line, and the gap after it
constexpr double kDashGap = 4;
constexpr double kHalfCmPixels = kGraphPixelsPerCm / 2;

// The index counts half-centimetres: index 3 is x = 1.5 cm, at pixel 35 + 10.5·3 = 66.5.
double PointX(int index) { return kGraphOriginX + kHalfCmPixels * index; }
double PointY(int cm2) { return kGraphOriginY - kGraphPixelsPerCm2 * cm2; }

void DashedLine(Surface& gamen, double x1, double y1, double x2, double y2, Colour colour) {
  const double length = std::hypot(x2 - x1, y2 - y1);
  // A 25-pixel line gets dashes 0–6, 10–16 and 20–25, the last cut at the end. With length 0 the
  // loop never runs, so nothing is divided by zero.
  for (double from = 0; from < length; from += kDash + kDashGap) {
    const double to = std::min(from + kDash, length);
    gamen.Line(x1 + (x2 - x1) * from / length, y1 + (y2 - y1) * from / length,
               x1 + (x2 - x1) * to / length, y1 + (y2 - y1) * to / length, colour);
  }
}

void DrawCurve(Surface& gamen, const GraphCurve& curve, Colour colour) {
  for (const GraphSegment& segment : curve) {
    gamen.Line(segment.x1, segment.y1, segment.x2, segment.y2, colour);
  }
}

void DrawPrediction(Surface& gamen, const Prediction& prediction, Colour colour) {
  gamen.SetDrawWidth(kPredictionPen);
  for (int index = 0; index < kPredictionLastIndex; ++index) {
    const std::optional<int> here = prediction.At(index);
    const std::optional<int> next = prediction.At(index + 1);
    // A point without a neighbour gets no line, so a gap in the prediction stays open.
    if (here && next)
      DashedLine(gamen, PointX(index), PointY(*here), PointX(index + 1), PointY(*next), colour);
  }
  gamen.SetDrawWidth(kPredictionPointPen);
  for (int index = 0; index <= kPredictionLastIndex; ++index) {
    if (const std::optional<int> y = prediction.At(index)) {
      gamen.Line(PointX(index), PointY(*y), PointX(index), PointY(*y), colour);
    }
  }
}

}  // namespace

void DrawGraphUnderlay(Surface& gamen, const KeptGraphs& kept, const Prediction& prediction,
                       const GraphUnderlayLook& look) {
  if (kept.Empty() && prediction.Empty()) return;
  gamen.SetDrawWidth(kKeptPen);
  // Counts down to 0 without the unsigned index wrapping inside the loop; the newest graph is
  // drawn last, over the older ones.
  for (std::size_t age = kept.Count(); age-- > 0;)
    DrawCurve(gamen, kept.Graph(age), look.kept[age]);
  DrawPrediction(gamen, prediction, look.prediction);
  gamen.SetDrawWidth(1);
  DrawGraphAxes(gamen, 1);
}

void RedrawGraph(Surface& gamen, const KeptGraphs& kept, const Prediction& prediction,
                 const GraphCurve& curve, const GraphUnderlayLook& look) {
  // Mode 0 clears the box, so this must come first.
  DrawGraphAxes(gamen, 0);
  DrawGraphUnderlay(gamen, kept, prediction, look);
  if (curve.empty()) return;
  gamen.SetDrawWidth(kKeptPen);
  DrawCurve(gamen, curve, kGraphCurveColour);
  gamen.SetDrawWidth(1);
  DrawGraphAxes(gamen, 1);
}

}  // namespace kansu
