#include "chart/Graph.h"

#include <array>
#include <string>

#include "board/Colour.h"
#include "model/AreaTable.h"
#include "model/BoardGeometry.h"
#include "model/GraphScale.h"
#include "model/Int16.h"
#include "model/NumberText.h"

namespace kansu {

namespace {

// Everything below is in pixels of the graph box unless it says otherwise.

// The grid: a vertical line every cm for x = 0 … 16, a horizontal one every 4 cm² for
// y = 0 … 84. The horizontal lines run on past the last vertical one, and the vertical ones
// up past the top horizontal one, so the paper has an open edge.
constexpr int kGridColumns = 17;
constexpr int kGridRows = 22;
constexpr double kCm2PerGridRow = 4;
constexpr double kGridRowPixels = kGraphPixelsPerCm2 * kCm2PerGridRow;
constexpr double kGridLineLength = kGraphPaperRight - kGraphOriginX;  // horizontal lines
constexpr double kGridTop = kGraphPaperTop;  // where the vertical lines end

// A second line just outside the origin's grid lines makes both axes 2 pixels thick.
constexpr double kAxisX = kGraphOriginX - 1;
constexpr double kAxisY = kGraphOriginY + 1;

// x labels 1 … 15 below the axis, each a little left of its grid line so that its digit,
// after the blank of the sign place, sits under the line.
constexpr int kLastXLabel = 15;
constexpr double kXLabelTop = 470;
constexpr double kXLabelLeftOfLine = 6;
constexpr double kTwoDigitXLabelShift = 3;
constexpr double kXUnitLeft = 362;       // "(cm)", after the last label
constexpr double kOriginLabelLeft = 25;  // "0", below and left of the origin

// y labels 4 … 80 (every grid row but the origin's and the top one), left of the axis, just
// above their grid lines; the one-digit labels are indented to line up on the right.
constexpr int kLastYLabelRow = 20;
constexpr double kYLabelLeft = 15;
constexpr double kOneDigitYLabelIndent = 5;
constexpr int kOneDigitYLabelRows = 2;  // 4 and 8
constexpr double kYLabelAboveLine = 5;

// The y unit, cm², written as "(cm  )" with the 2 raised into the gap of the two blanks.
constexpr double kYUnitLeft = 2;
constexpr double kYUnitTop = 13;
constexpr double kSquareLeft = 22;
constexpr double kSquareTop = 10;

constexpr Colour kGridColour = QBColor(2);   // green
constexpr Colour kLabelColour = QBColor(0);  // black
constexpr int kCurvePen = 3;
constexpr int kGridPen = 1;

void PrintAt(Surface& gamen, double x, double y, std::string_view text) {
  gamen.SetCurrentX(x);
  gamen.SetCurrentY(y);
  gamen.Print(text);
}

// Names the paper's lines and labels as one set drawn again and again on a surface.
constexpr char kGraphPaper = 0;

void DrawGraphPaper(Surface& gamen) {
  for (int i = 0; i < kGridRows; ++i) {
    gamen.LineStep(kGraphOriginX, kGraphOriginY - kGridRowPixels * i, kGridLineLength, 0,
                   kGridColour);
  }
  for (int i = 0; i < kGridColumns; ++i) {
    gamen.LineStep(kGraphOriginX + kGraphPixelsPerCm * i, kGraphOriginY, 0,
                   kGridTop - kGraphOriginY, kGridColour);
  }
  gamen.Line(kAxisX, kAxisY, kAxisX + kGridLineLength, kAxisY, kGridColour);
  gamen.Line(kAxisX, kGraphOriginY, kAxisX, kGridTop, kGridColour);

  gamen.SetForeColor(kLabelColour);
  // The labels are the numbers' texts with the blank of the sign place; unlike a printed
  // number they have no blank after them. They are whole numbers, the same at every step:
  // formatted once.
  static const auto xLabels = [] {
    std::array<std::string, kLastXLabel + 1> texts;
    for (int i = 1; i <= kLastXLabel; ++i) texts[i] = NumberText(i);
    return texts;
  }();
  static const auto yLabels = [] {
    std::array<std::string, kLastYLabelRow + 1> texts;
    for (int i = 1; i <= kLastYLabelRow; ++i) texts[i] = NumberText(kCm2PerGridRow * i);
    return texts;
  }();
  for (int i = 1; i <= kLastXLabel; ++i) {
    const double left = kGraphOriginX + kGraphPixelsPerCm * i - kXLabelLeftOfLine -
                        (i >= 10 ? kTwoDigitXLabelShift : 0);
    PrintAt(gamen, left, kXLabelTop, xLabels[i]);
  }
  PrintAt(gamen, kXUnitLeft, kXLabelTop, "(cm)");
  PrintAt(gamen, kOriginLabelLeft, kXLabelTop, "0");
  for (int i = 1; i <= kLastYLabelRow; ++i) {
    const double left = kYLabelLeft + (i <= kOneDigitYLabelRows ? kOneDigitYLabelIndent : 0);
    const double top = kGraphOriginY - kGridRowPixels * i - kYLabelAboveLine;
    PrintAt(gamen, left, top, yLabels[i]);
  }
  PrintAt(gamen, kYUnitLeft, kYUnitTop, "(cm  )");
  PrintAt(gamen, kSquareLeft, kSquareTop, "2");
}

}  // namespace

void DrawGraphAxes(Surface& gamen, std::int16_t mode) {
  gamen.SetDrawWidth(kGridPen);
  if (mode == 0) gamen.Cls();
  // The lines have their own colour and the labels are black: set before the set starts, so
  // that a set drawn after a segment or its erasure is the same set.
  gamen.SetForeColor(kLabelColour);
  // After every segment only the lines and labels the segment has touched are drawn again.
  gamen.DrawRepeated(&kGraphPaper, [&gamen] { DrawGraphPaper(gamen); });
}

void PlotGraphSegment(Surface& gamen, ExerciseState& state, std::string_view distanceText,
                      std::int16_t mode) {
  GraphCurve unused;
  PlotGraphSegment(gamen, state, distanceText, mode, unused);
}

void PlotGraphSegment(Surface& gamen, ExerciseState& state, std::string_view distanceText,
                      std::int16_t mode, GraphCurve& curve) {
  // At x = 0 there is no segment to draw or erase: a step back to the start leaves the first
  // segment standing, and the last plotted point stays where it was.
  if (state.px == kStartPx) return;
  const double x = NumberFromText(distanceText);
  const auto index = AreaIndexOf(x);
  if (!index) return;

  gamen.SetDrawWidth(kCurvePen);
  gamen.SetForeColor(mode == 0 ? kGraphCurveColour : kGraphBackColour);
  const double pointX = kGraphOriginX + kGraphPixelsPerCm * x;
  const double pointY = kGraphOriginY - kGraphPixelsPerCm2 * state.area[*index].Cm2();
  gamen.Line(state.gx, state.gy, pointX, pointY);
  if (mode == 0) {
    curve.push_back({state.gx, static_cast<double>(state.gy), pointX, pointY});
  } else if (!curve.empty()) {
    curve.pop_back();
  }
  // The next segment starts from a whole-pixel y, this one ended at the exact point.
  state.gx = pointX;
  state.gy = ToInt16(pointY);
  gamen.SetDrawWidth(kGridPen);
  DrawGraphAxes(gamen, 1);
}

}  // namespace kansu
