#include "teacher/WorksheetGraph.h"

#include "board/Surface.h"
#include "chart/Graph.h"
#include "model/AreaTable.h"
#include "model/Int16.h"
#include "model/NumberText.h"
#include "teacher/PrinterDots.h"

namespace kansu {

namespace {

constexpr int kDotsPerPixel = 4;  // as the figure: 75 of the graph box's pixels to the inch
// The graph box's drawable area, in its pixels; the paper uses the part down to just below
// its x labels.
constexpr int kBoxWidth = 389;
constexpr int kBoxHeight = 509;
constexpr int kPaperHeight = 490;

}  // namespace

int WorksheetGraphWidth() { return kBoxWidth * kDotsPerPixel; }

int AddWorksheetGraph(Page& page, const WorksheetLesson& lesson, WorksheetKind kind,
                      const std::shared_ptr<const Font>& font, int left, int top) {
  Surface gamen(kBoxWidth, kBoxHeight, kGraphBackColour);
  gamen.SetFont(font);
  gamen.SetFontSize(lesson.graphFontPoints);
  DrawGraphAxes(gamen, 0);
  if (kind == WorksheetKind::Answers) {
    // The graph as the lesson draws it, one segment a step out from x = 0 to 15.
    ExerciseState state;
    state.cells = lesson.cells;
    state.arcArea = lesson.arcArea;
    BuildAreaTable(state);
    for (int step = 1; step <= kStepCount; ++step) {
      StepOut(state);
      PlotGraphSegment(gamen, state, OneDecimalText(step * 0.5), 0);
    }
  }

  const auto mm = [&](double pixels, int origin) {
    return DotsToMm(origin + pixels * kDotsPerPixel);
  };
  // On the screen each segment is plotted under the grid drawn again over it (which restores
  // what an erased segment painted over); on paper the curve lies over the grid: the paper's
  // lines and labels first, then the curve.
  const auto add = [&](const DrawOp& op) {
    const Colour colour = PixelImage::ToColour(op.pixel);
    if (op.kind == DrawOp::Kind::Line) {
      // Made in its place from the line: g++ 12 takes a moved variant's other kinds for
      // uninitialised.
      page.items.emplace_back(
          std::in_place_type<PageLine>,
          PageLine{mm(PenMiddle(op.a, op.pen), left), mm(PenMiddle(op.b, op.pen), top),
                   mm(PenMiddle(op.c, op.pen), left), mm(PenMiddle(op.d, op.pen), top),
                   DotsToMm(op.pen * kDotsPerPixel), colour});
    } else if (op.kind == DrawOp::Kind::Text && op.font) {
      const double em = op.c * kDotsPerPixel;
      page.items.push_back(PageText{op.text, mm(op.a, left),
                                    DotsToMm(top + op.b * kDotsPerPixel + op.font->Ascent(em)),
                                    DotsToMm(em), op.pen != 0, colour});
    }
  };
  const auto onCurve = [](const DrawOp& op) {
    return op.kind == DrawOp::Kind::Line && PixelImage::ToColour(op.pixel) == kGraphCurveColour;
  };
  gamen.History().ForEach([&](const DrawOp& op) {
    if (!onCurve(op)) add(op);
  });
  gamen.History().ForEach([&](const DrawOp& op) {
    if (onCurve(op)) add(op);
  });
  return kPaperHeight * kDotsPerPixel;
}

}  // namespace kansu
