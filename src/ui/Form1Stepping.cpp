// Stepping P out and back: "出す", "戻す", "最初に", and the check box of the red bar.
#include <cmath>

#include "board/Figure.h"
#include "chart/Graph.h"
#include "chart/ValueTable.h"
#include "model/AreaTable.h"
#include "model/BoardGeometry.h"
#include "model/DistanceText.h"
#include "model/TrackLayout.h"
#include "ui/Form1.h"

namespace kansu {

void Form1::ShowPAt(double px) {
  const TrackPlacement marks = TrackLayout(px);
  PointLabel().SetLeft(marks.pLetterLeft);
  RedDot().SetLeft(marks.redDotLeft);
  ReadOut().SetText(DistanceText(px));
}

void Form1::DrawBoard() {
  const std::int16_t x = ToInt16(std::floor(state_.px));
  // Both steps draw the grid over the figure straight after, where it is shown.
  if (GridCheck().Ticked()) {
    DrawFigureUnderGrid(kokuban().Image(), state_.cells, x);
  } else {
    DrawFigure(kokuban().Image(), state_.cells, x, false);
  }
}

void Form1::PlaceRedBar() {
  if (RedBarCheck().Ticked()) {
    const LinePlacement bar = TrackLayout(state_.px).redBarShown;
    RedBar().SetEnds(bar.x1, bar.y1, bar.x2, bar.y2);
  }
}

void Form1::PlaceDistanceLabel() {
  const TrackPlacement marks = TrackLayout(state_.px);
  DistanceLabel().SetLeft(marks.distanceLabelLeft);
  DistanceLabel().SetTop(marks.distanceLabelTop);
}

void Form1::susumu_Click() {
  const bool atStart = state_.px == kStartPx;
  // P is about to leave its start: the table is built from the cells as they are now, and
  // the table shows the x = 0 column before the first step.
  if (atStart) BuildAreaTable(state_);
  if (TableCheck().Ticked() && atStart) PrintColumn(0);
  if (!StepOut(state_)) return;

  ShowPAt(state_.px);
  DrawBoard();
  PlaceRedBar();
  PlaceDistanceLabel();
  DistanceLabel().SetVisible(true);
  if (GridCheck().Ticked()) DrawGrid(kokuban().Image());  // over the pieces and their fills
  // The graph uses the entry before the table cuts it to one decimal.
  if (GraphCheck().Ticked()) {
    PlotGraphSegment(gamen().Image(), state_, ReadOut().Text(), 0, curve_);
  }
  if (TableCheck().Ticked()) PrintColumn(0);
  AnnounceValues({}, PredictionAfterStep());
  SoundStep();
}

void Form1::modoru_Click() {
  // The column of the distance being left turns pale; the read-out still shows it.
  if (TableCheck().Ticked() && state_.px != kStartPx) {
    PrintColumn(1);
  }
  if (!StepBack(state_)) return;

  ShowPAt(state_.px);
  DrawBoard();
  PlaceRedBar();
  PlaceDistanceLabel();
  DistanceLabel().SetVisible(state_.px < kStartPx);
  if (GridCheck().Ticked()) DrawGrid(kokuban().Image());
  if (GraphCheck().Ticked()) {
    PlotGraphSegment(gamen().Image(), state_, ReadOut().Text(), 1, curve_);
    // The erase painted the paper's colour over whatever lay under the segment too.
    if (!prediction_.Empty() || !kept_.Empty()) RedrawGamen();
  }
  if (!returningToStart_) SoundStep();
}

void Form1::Command2_Click() {
  state_.px = kStartPx - kStepPixels;
  returningToStart_ = true;
  modoru_Click();
  returningToStart_ = false;
  ClearTable();
  PrintColumn(0);
  FreshGraphPaper();
  state_.gx = kGraphOriginX;
  state_.gy = ToInt16(kGraphOriginY);
  // A run that is going on keeps its "ストップ": it goes on from P's start and must stay
  // stoppable.
  if (!runInProgress_) tomeru().SetEnabled(false);
  DistanceLabel().SetVisible(false);
  PlotGraphSegment(gamen().Image(), state_, ReadOut().Text(), 0, curve_);
  if (GridCheck().Ticked()) DrawGrid(kokuban().Image());
}

void Form1::Check4_Click() {
  const TrackPlacement marks = TrackLayout(state_.px);
  const LinePlacement bar = RedBarCheck().Ticked() ? marks.redBarShown : marks.redBarParked;
  RedBar().SetEnds(bar.x1, bar.y1, bar.x2, bar.y2);
}

}  // namespace kansu
