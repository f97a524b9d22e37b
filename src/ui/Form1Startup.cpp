// Start-up, the initial screen, and the buttons "初期画面" and "終了".
#include "board/Figure.h"
#include "chart/Graph.h"
#include "chart/ValueTable.h"
#include "model/AreaTable.h"
#include "model/BoardGeometry.h"
#include "model/DistanceText.h"
#include "model/TrackLayout.h"
#include "ui/Form1.h"

namespace kansu {

namespace {

// Start size of the window, in twips: the table box and the graph box lie beyond its edges.
constexpr double kStartWidthTwips = 9700;
constexpr double kStartHeightTwips = 8700;

}  // namespace

void Form1::Form_Load() {
  form().SetWidth(kStartWidthTwips);
  form().SetHeight(kStartHeightTwips);
  // Already unticked; setting them runs no handler.
  GridCheck().SetValue(0);
  GraphCheck().SetValue(0);
  TableCheck().SetValue(0);
  form().SetScaleModePixels();
  gamen().SetScaleModePixels();
  kokuban().SetScaleModePixels();
  gamen().SetKeysOpen(false);  // out of view until "グラフ" is ticked
  kokuban().Image().SetDrawWidth(2);
  state_.arcArea = kQuarterCircleProfile;
  state_.area[0] = Area{};
  InitialScreen();
}

void Form1::InitialScreen() {
  ExerciseState& s = state_;
  ReadOut().SetText(DistanceText(kStartPx));
  ResetExercise(s);
  kokuban().Image().Cls();
  ClearTable();
  PrintColumn(0);
  // The prediction and the kept graphs belong to the lesson's figures: the initial screen
  // starts without them.
  prediction_.ClearAll();
  kept_.Clear();
  FreshGraphPaper();

  // The letters at the corners, the lengths of the sides, P and the red dot on it.
  const auto place = [](auto& control, double left, double top) {
    control.SetLeft(left);
    control.SetTop(top);
  };
  place(LetterA(), s.ax - 8, s.ay - 35);
  place(LetterB(), s.bx + 4, s.by);
  place(LetterC(), s.cx - 8, s.cy);
  place(LetterD(), s.dx - 8, s.dy - 35);
  place(LengthBCLabel(), (s.bx + s.cx) / 2 - 20, s.by + 5);  // under BC
  place(LengthCDLabel(), s.cx - 47, s.ay + 20);              // beside CD
  const TrackPlacement marks = TrackLayout(s.px);            // P is on B
  place(PointLabel(), marks.pLetterLeft, s.by);
  place(RedDot(), marks.redDotLeft, s.by - kRedDotAboveBase);

  // The base line, the rectangle's sides, the red bar parked below the board, the bracket
  // beside AB.
  BaseLine().SetEnds(kBaseLineLeft, s.py, s.cx, s.cy);
  SideCD().SetEnds(s.cx, s.cy, s.dx, s.dy);
  SideDA().SetEnds(s.dx, s.dy, s.ax, s.ay);
  SideAB().SetEnds(s.ax, s.ay, s.bx, s.by);
  const LinePlacement parked = marks.redBarParked;
  RedBar().SetEnds(parked.x1, parked.y1, parked.x2, parked.y2);
  BracketTop().SetEnds(s.ax, s.ay, s.ax - 20, s.ay + 15);
  BracketMiddle().SetEnds(s.ax - 20, s.ay + 15, s.bx - 20, s.by - 15);
  BracketBottom().SetEnds(s.bx - 20, s.by - 15, s.bx, s.by);

  // "χcm" waits hidden at B, in its lower place, until P first leaves.
  place(DistanceLabel(), s.bx, marks.distanceLabelTop);
  DistanceLabel().SetVisible(false);
  PutPaletteHome();
  keysCarry_ = false;
  ShowKeysSpot();
  tomeru().SetEnabled(false);
  ShowGraphKeysMark();
  PlotGraphSegment(gamen().Image(), s, ReadOut().Text(), 0, curve_);
  if (GridCheck().Ticked()) DrawGrid(kokuban().Image());
  Describe();
}

void Form1::Command1_Click() { InitialScreen(); }

void Form1::end_Click() { loop_.End(); }

}  // namespace kansu
