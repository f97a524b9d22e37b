#include "Mismatches.h"

#include <QCheckBox>
#include <cmath>

#include "PupilAction.h"
#include "WindowParts.h"

namespace kansu::soak {

namespace {

// Start size of the window and its size with the graph or the table in view, in twips.
constexpr double kNarrow = 9700, kWide = 15700;
constexpr double kLow = 8700, kHigh = 10700;

using Lines = std::vector<std::string>;

std::string Cm2(int fortieths) { return Number(fortieths / 40.0) + " cm²"; }

// P on one of its 31 places, the one the pupil's actions lead to; the read-out shows what the
// pupil typed, until a step of the program writes P's distance.
void CheckP(Form1& form, const ExpectedWindow& expected, Lines& out) {
  const ExerciseState& s = form.State();
  const double k = (310 - s.px) / 9;
  const bool onPath = k == std::floor(k) && k >= 0 && k <= ExpectedWindow::kLastStep;
  if (!onPath) out.push_back("px = " + Number(s.px) + " is not 310 − 9·k with 0 ≤ k ≤ 30");
  if (s.px != expected.Px()) {
    out.push_back("px = " + Number(s.px) + " where the actions lead to " + Number(expected.Px()));
  }

  const std::string& readOut = form.Text1().Text();
  if (expected.TypedReadOut()) {
    if (readOut != *expected.TypedReadOut()) {
      out.push_back("the read-out shows " + QuoteText(readOut) + " where the pupil typed " +
                    QuoteText(*expected.TypedReadOut()));
    }
  } else if (onPath && readOut != ExpectedWindow::ReadOut(static_cast<int>(k))) {
    out.push_back("the read-out shows " + QuoteText(readOut) + " for px = " + Number(s.px) +
                  ", not " + QuoteText(ExpectedWindow::ReadOut(static_cast<int>(k))));
  }
}

// The marks that follow P: the letter, the red dot, the "χcm" label while P is out, and the
// red bar on the base line from B to P or parked below the board.
void CheckMarks(Form1& form, const ExpectedWindow& expected, Lines& out) {
  const double px = form.State().px;
  const ExpectedWindow::Marks marks = expected.MarksNow();
  if (form.PointLabel().Left() != marks.pLetterLeft || form.RedDot().Left() != marks.redDotLeft) {
    out.push_back("\"Ｐ\" at " + Number(form.PointLabel().Left()) + " and the red dot at " +
                  Number(form.RedDot().Left()) + " for px = " + Number(px) + ", not " +
                  Number(marks.pLetterLeft) + " and " + Number(marks.redDotLeft));
  }
  const Label& distance = form.DistanceLabel();
  if (distance.Visible() != marks.distanceShown) {
    out.push_back(std::string("the \"χcm\" label ") + (distance.Visible() ? "shown" : "hidden") +
                  " for px = " + Number(px));
  } else if (distance.Visible() &&
             (distance.Left() != marks.distanceLeft || distance.Top() != marks.distanceTop)) {
    out.push_back("the \"χcm\" label at " + Number(distance.Left()) + ", " +
                  Number(distance.Top()) + " for px = " + Number(px) + ", not " +
                  Number(marks.distanceLeft) + ", " + Number(marks.distanceTop));
  }
  const LineControl& bar = form.RedBar();
  if (expected.BarShown()) {
    if (bar.X1() != 310 || bar.Y1() != 270 || bar.X2() != px || bar.Y2() != 270) {
      out.push_back("the red bar from " + Number(bar.X1()) + "," + Number(bar.Y1()) + " to " +
                    Number(bar.X2()) + "," + Number(bar.Y2()) + ", not from B to P");
    }
  } else if (bar.Y1() != 800 || bar.Y2() != 800) {
    out.push_back("the red bar at y = " + Number(bar.Y1()) + " and " + Number(bar.Y2()) +
                  ", not parked below the board");
  }
}

// The cells, no drag left over, and while P is out the area table of the cells' pieces; the
// table's cutting of whole centimetres' entries to one decimal changes no entry, all of them
// being exact tenths.
void CheckCells(Form1& form, const ExpectedWindow& expected, Lines& out) {
  const ExerciseState& s = form.State();
  for (int i = 0; i < 3; ++i) {
    const int held = static_cast<int>(s.cells[i]);
    if (held < 0 || held > 4)
      out.push_back("cell " + std::to_string(i) + " holds kind " + std::to_string(held));
    if (held != expected.Cells()[i]) {
      out.push_back("cell " + std::to_string(i) + " holds " + std::to_string(held) +
                    " where the drags put " + std::to_string(expected.Cells()[i]));
    }
  }
  if (s.dragKind != PieceKind::None) {
    out.push_back("dragKind = " + std::to_string(static_cast<int>(s.dragKind)) +
                  " with no drag in progress");
  }
  if (s.px < 310) {
    const std::array<int, 33> area = ExpectedWindow::AreaFortieths(expected.Cells());
    for (int n = 0; n < 33; ++n) {
      if (s.area[n].Fortieths() != area[n]) {
        out.push_back("area(" + std::to_string(n) + ") = " + Cm2(s.area[n].Fortieths()) +
                      " where the cells give " + Cm2(area[n]));
        break;
      }
    }
  }
}

// The buttons as the run in progress, or none, wants them, on the model and on the screen.
void CheckButtons(test::RunningForm& window, const ExpectedWindow& expected, Lines& out) {
  Form1& form = window.Form();
  for (const char* name : kButtons) {
    CommandButton& button = ButtonNamed(form, name);
    if (button.Enabled() != expected.Enabled(name)) {
      out.push_back(std::string(name) + (button.Enabled() ? " enabled" : " disabled") +
                    (expected.Running() ? " during a run" : " with no run going on") +
                    (expected.StopAsked() ? " that was asked to stop" : ""));
    }
    if (window.WidgetOf(button)->isEnabled() != button.Enabled()) {
      out.push_back(std::string(name) + "'s widget does not show whether it is enabled");
    }
  }
  if (form.RunInProgress() != expected.Running()) {
    out.push_back(expected.Running() ? "no run in progress in a run's pause"
                                     : "a run in progress after it ended");
  }
  const int stopFlag = expected.Running() && expected.StopAsked() ? 1 : 0;
  if (form.State().stopFlag != stopFlag) {
    out.push_back("stopFlag = " + std::to_string(form.State().stopFlag));
  }
}

// The check boxes as the pupil left them, and the window's size that follows from them.
void CheckBoxes(test::RunningForm& window, const ExpectedWindow& expected, Lines& out) {
  Form1& form = window.Form();
  for (int i = 1; i <= 4; ++i) {
    CheckBox& box = CheckBoxNamed(form, "Check" + std::to_string(i));
    if (box.Ticked() != expected.Ticked(i)) {
      out.push_back("Check" + std::to_string(i) + (box.Ticked() ? " ticked" : " not ticked"));
    }
    if (qobject_cast<QCheckBox*>(window.WidgetOf(box))->isChecked() != box.Ticked()) {
      out.push_back("Check" + std::to_string(i) + "'s widget does not show its value");
    }
  }
  const double width = expected.Ticked(2) ? kWide : kNarrow;
  const double height = expected.Ticked(3) ? kHigh : kLow;
  if (form.form().Width() != width || form.form().Height() != height) {
    out.push_back("the window is " + Number(form.form().Width()) + " × " +
                  Number(form.form().Height()) + " twips, not " + Number(width) + " × " +
                  Number(height));
  }
}

}  // namespace

std::vector<std::string> Mismatches(test::RunningForm& window, const ExpectedWindow& expected,
                                    const std::vector<double>& paletteHome) {
  Lines out;
  Form1& form = window.Form();
  CheckP(form, expected, out);
  CheckMarks(form, expected, out);
  CheckCells(form, expected, out);
  CheckButtons(window, expected, out);
  CheckBoxes(window, expected, out);
  // What the kept images keep to draw again at a new scale stays small however long the
  // lesson: at most the distinct shapes a lesson can draw (the graph's paper, and a segment
  // and its erasure between any two of the 31 points, once 「グラフ」 has been off and on).
  constexpr std::size_t kKeptOperationsLimit = 5000;
  for (PictureBox* box : {&form.kokuban(), &form.hyo(), &form.gamen()}) {
    if (box->Image().KeptOperations() > kKeptOperationsLimit) {
      out.push_back(box->Name() + " keeps " + std::to_string(box->Image().KeptOperations()) +
                    " operations to draw again");
    }
  }
  // Every release puts the palette outlines home and shows their labels.
  if (PaletteLines(form) != paletteHome) {
    out.push_back("the palette's outlines are not all at home with their labels shown");
  }
  return out;
}

}  // namespace kansu::soak
