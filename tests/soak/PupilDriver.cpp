#include "PupilDriver.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <sstream>

namespace kansu::soak {

namespace {

const char* const kButtons[] = {"susumu", "modoru", "Command1", "Command2",
                                "jidou",  "tomeru", "end"};

// Start size of the window and its size with the graph or the table in view, in twips.
constexpr double kNarrow = 9700, kWide = 15700;
constexpr double kLow = 8700, kHigh = 10700;

std::string Number(double value) {
  std::ostringstream out;
  out.precision(17);
  out << value;
  return out.str();
}

std::string Cm2(int fortieths) { return Number(fortieths / 40.0) + " cm²"; }

Qt::MouseButton QtButton(PupilAction::Button button) {
  switch (button) {
    case PupilAction::Button::Left: return Qt::LeftButton;
    case PupilAction::Button::Right: return Qt::RightButton;
    case PupilAction::Button::Middle: return Qt::MiddleButton;
  }
  return Qt::LeftButton;
}

// Short texts of plain keys are typed key by key; long ones, and ones the keyboard has no
// keys for, are pasted.
bool TypedByKeys(const std::string& text) {
  if (text.size() > 64) return false;
  for (char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

}  // namespace

bool PressReachesBoard(test::RunningForm& window, QPoint boardPixel) {
  const QPoint at = window.BoardPoint(boardPixel.x(), boardPixel.y());
  return window.View().Widget().childAt(at) == window.WidgetOf(window.Form().kokuban());
}

PupilDriver::PupilDriver(test::RunningForm& window, PupilSource& pupil, Journal& journal,
                         Watchdog& watchdog)
    : window_(window),
      form_(window.Form()),
      pupil_(pupil),
      journal_(journal),
      watchdog_(watchdog),
      expected_({form_.Check1().Ticked(), form_.Check2().Ticked(), form_.Check3().Ticked(),
                 form_.Check4().Ticked()}) {
  paletteHome_ = PaletteLines();
  pauseTicker_.setInterval(0);
  QObject::connect(&pauseTicker_, &QTimer::timeout, [this] { InPause(); });
}

std::optional<std::string> PupilDriver::Run() {
  Check("before any action");
  while (!fault_) {
    std::optional<PupilAction> action = pupil_.Next();
    if (!action) break;
    const auto start = std::chrono::steady_clock::now();
    Do(*action, /*inRun=*/false);
    const int kind = static_cast<int>(action->kind);
    ++tally_.byKind[kind];
    tally_.secondsByKind[kind] +=
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Between the pupil's actions the window handles its own events (repaints), as the
    // program's event loop does.
    QCoreApplication::processEvents();
  }
  return fault_;
}

void PupilDriver::Do(const PupilAction& action, bool inRun) {
  ++tally_.actions;
  if (inRun) ++tally_.nested;
  watchdog_.Progress();
  const std::string written = Encode(action);
  current_ = written;
  journal_.Add(written);
  switch (action.kind) {
    case PupilAction::Kind::Click: Click(action.control, inRun); break;
    case PupilAction::Kind::Toggle: Toggle(action.control); break;
    case PupilAction::Kind::TypeReadOut:
      if (TypedByKeys(action.text)) {
        window_.TypeInto(form_.Text1(), QString::fromStdString(action.text));
      } else {
        window_.Paste(form_.Text1(), QString::fromStdString(action.text));
      }
      expected_.TypedIntoReadOut(action.text);
      break;
    case PupilAction::Kind::TypeSpeed: TypeSpeed(action.text); break;
    case PupilAction::Kind::Drag: Drag(action); break;
    case PupilAction::Kind::Run:
      if (inRun) {
        Fault("a run cannot be started inside a run's pause; press k:jidou there");
      } else {
        AutoRun(action);
      }
      break;
  }
  current_ = written;
  Check("");
}

void PupilDriver::Click(const std::string& name, bool inRun) {
  if (name == "end") return Fault("\"終了\" ends the program; the soak leaves it alone");
  if (name == "jidou" && !inRun) {
    return Fault("\"自    動\" outside a run is written a\"speed\"{…}, with the speed it runs at");
  }
  const auto known = std::find(std::begin(kButtons), std::end(kButtons), name);
  if (known == std::end(kButtons)) return Fault("no button is named " + name);
  CommandButton& button = Button(name);
  if (!expected_.Enabled(name)) {
    ++tally_.disabledClicks;
    const Snapshot before = Take();
    window_.Click(button);
    const Snapshot after = Take();
    for (std::size_t i = 0; i < before.numbers.size(); ++i) {
      const auto& [what, was] = before.numbers[i];
      const double now = after.numbers[i].second;
      if (now != was) {
        return Fault("a click on the disabled " + name + " changed " + what + " from " +
                     Number(was) + " to " + Number(now));
      }
    }
    if (before.texts != after.texts) {
      return Fault("a click on the disabled " + name + " changed the read-out or the speed");
    }
    if (before.images != after.images) {
      return Fault("a click on the disabled " + name + " drew in a picture box");
    }
    return;
  }
  if (name == "jidou") ++tally_.stopsWithdrawn;
  window_.Click(button);
  expected_.Click(name);
}

void PupilDriver::Toggle(const std::string& name) {
  if (name.size() != 6 || name.rfind("Check", 0) != 0 || name[5] < '1' || name[5] > '4') {
    return Fault("no check box is named " + name);
  }
  window_.Toggle(Box(name));
  expected_.Toggle(name[5] - '0');
}

void PupilDriver::TypeSpeed(const std::string& text) {
  if (TypedByKeys(text)) {
    window_.TypeInto(form_.Combo1(), QString::fromStdString(text));
  } else {
    window_.Paste(form_.Combo1(), QString::fromStdString(text));
  }
  // The box completes what is typed from its list (" 1" becomes " 10"), never changes it.
  if (form_.Combo1().Text().rfind(text, 0) != 0) {
    Fault("the speed box holds " + QuoteText(form_.Combo1().Text()) + " after " + QuoteText(text) +
          " was typed");
  }
}

void PupilDriver::Drag(const PupilAction& action) {
  QWindow* window = window_.Window();
  const Qt::MouseButton button = QtButton(action.button);
  const auto at = [&](QPoint board) { return window_.BoardPoint(board.x(), board.y()); };
  const QPoint press = action.path.front();
  const QPoint release = action.path.back();

  QTest::mousePress(window, button, {}, at(press));
  expected_.Press(press.x(), press.y());
  const int kind = static_cast<int>(form_.State().dragKind);
  if (kind != expected_.DragKind()) {
    Fault("a press at " + Number(press.x()) + "," + Number(press.y()) + " picked kind " +
          std::to_string(kind) + ", the board's regions give " +
          std::to_string(expected_.DragKind()));
  }
  for (std::size_t i = 1; i < action.path.size(); ++i) QTest::mouseMove(window, at(action.path[i]));
  QTest::mouseRelease(window, button, {}, at(release));

  const bool dragging = expected_.DragKind() != 0;
  if (expected_.Release(release.x(), release.y())) {
    ++tally_.drops;
  } else if (dragging) {
    ++tally_.cancelledDrags;
  }
}

void PupilDriver::AutoRun(const PupilAction& run) {
  TypeSpeed(run.text);
  expected_.RunStarts();
  ++tally_.runs;
  servedPx_ = expected_.Px();
  inRun_ = true;
  pauseTicker_.start();
  window_.Click(form_.jidou());
  pauseTicker_.stop();
  inRun_ = false;
  journal_.Add("}");
  if (!expected_.StopAsked()) ++tally_.runsToTheEnd;
  expected_.RunEnds();
}

void PupilDriver::InPause() {
  if (!inRun_ || busy_ || fault_) return;
  // Every step of the run moves P, and a pause follows every step: P at a new place means a
  // new pause. Zero-length pauses service no events, so those steps go by unseen.
  if (form_.State().px == servedPx_) return;
  busy_ = true;
  ++tally_.pausesServed;
  watchdog_.Progress();
  journal_.Add("|");
  if (expected_.Steps() >= ExpectedWindow::kLastStep) {
    Fault("the run made a step with P at its end");
  } else {
    expected_.RunSteps();
    Check("in the pause after the run's step to px = " + Number(expected_.Px()));
  }
  if (!fault_) {
    for (const PupilAction& action : pupil_.InPause()) {
      Do(action, /*inRun=*/true);
      if (fault_) break;
    }
  }
  servedPx_ = form_.State().px;
  busy_ = false;
}

void PupilDriver::Check(const std::string& context) {
  if (fault_) return;
  const std::vector<std::string> wrong = Mismatches();
  if (wrong.empty()) return;
  std::string what = context;
  for (const std::string& line : wrong) what += "\n  " + line;
  Fault(what);
}

std::vector<std::string> PupilDriver::Mismatches() {
  std::vector<std::string> out;
  const ExerciseState& s = form_.State();

  // P on one of its 31 places, the one the pupil's actions lead to.
  const double k = (310 - s.px) / 9;
  const bool onPath = k == std::floor(k) && k >= 0 && k <= ExpectedWindow::kLastStep;
  if (!onPath) out.push_back("px = " + Number(s.px) + " is not 310 − 9·k with 0 ≤ k ≤ 30");
  if (s.px != expected_.Px()) {
    out.push_back("px = " + Number(s.px) + " where the actions lead to " + Number(expected_.Px()));
  }

  // The read-out: what the pupil typed, until a step of the program writes P's distance.
  const std::string& readOut = form_.Text1().Text();
  if (expected_.TypedReadOut()) {
    if (readOut != *expected_.TypedReadOut()) {
      out.push_back("the read-out shows " + QuoteText(readOut) + " where the pupil typed " +
                    QuoteText(*expected_.TypedReadOut()));
    }
  } else if (onPath && readOut != ExpectedWindow::ReadOut(static_cast<int>(k))) {
    out.push_back("the read-out shows " + QuoteText(readOut) + " for px = " + Number(s.px) +
                  ", not " + QuoteText(ExpectedWindow::ReadOut(static_cast<int>(k))));
  }

  // The marks that follow P: the letter, the red dot, the "χcm" label while P is out, and the
  // red bar on the base line from B to P or parked below the board.
  if (form_.Label4(8).Left() != s.px - 18 || form_.Shape1().Left() != s.px - 4) {
    out.push_back("\"Ｐ\" at " + Number(form_.Label4(8).Left()) + " and the red dot at " +
                  Number(form_.Shape1().Left()) + " for px = " + Number(s.px));
  }
  const Label& distance = form_.Label4(6);
  if (distance.Visible() != (s.px < 310)) {
    out.push_back(std::string("the \"χcm\" label ") + (distance.Visible() ? "shown" : "hidden") +
                  " for px = " + Number(s.px));
  } else if (distance.Visible() && (distance.Left() != (s.px + 310) / 2 - 22 ||
                                    distance.Top() != (s.px > 260 ? 300 : 270))) {
    out.push_back("the \"χcm\" label at " + Number(distance.Left()) + ", " +
                  Number(distance.Top()) + " for px = " + Number(s.px));
  }
  const LineControl& bar = form_.Line5(4);
  if (expected_.BarShown()) {
    if (bar.X1() != 310 || bar.Y1() != 270 || bar.X2() != s.px || bar.Y2() != 270) {
      out.push_back("the red bar from " + Number(bar.X1()) + "," + Number(bar.Y1()) + " to " +
                    Number(bar.X2()) + "," + Number(bar.Y2()) + ", not from B to P");
    }
  } else if (bar.Y1() != 800 || bar.Y2() != 800) {
    out.push_back("the red bar at y = " + Number(bar.Y1()) + " and " + Number(bar.Y2()) +
                  ", not parked below the board");
  }

  // The cells, and no drag left over.
  for (int i = 0; i < 3; ++i) {
    const int held = static_cast<int>(s.cells[i]);
    if (held < 0 || held > 4)
      out.push_back("cell " + std::to_string(i) + " holds kind " + std::to_string(held));
    if (held != expected_.Cells()[i]) {
      out.push_back("cell " + std::to_string(i) + " holds " + std::to_string(held) +
                    " where the drags put " + std::to_string(expected_.Cells()[i]));
    }
  }
  if (s.dragKind != PieceKind::None) {
    out.push_back("dragKind = " + std::to_string(static_cast<int>(s.dragKind)) +
                  " with no drag in progress");
  }

  // While P is out, the area table is that of the cells' pieces; the table's cutting of whole
  // centimetres' entries to one decimal changes no entry, all of them being exact tenths.
  if (s.px < 310) {
    const std::array<int, 33> area = ExpectedWindow::AreaFortieths(expected_.Cells());
    for (int n = 0; n < 33; ++n) {
      if (s.area[n].Fortieths() != area[n]) {
        out.push_back("area(" + std::to_string(n) + ") = " + Cm2(s.area[n].Fortieths()) +
                      " where the cells give " + Cm2(area[n]));
        break;
      }
    }
  }

  // The buttons as the run in progress, or none, wants them, on the model and on the screen.
  for (const char* name : kButtons) {
    CommandButton& button = Button(name);
    if (button.Enabled() != expected_.Enabled(name)) {
      out.push_back(std::string(name) + (button.Enabled() ? " enabled" : " disabled") +
                    (expected_.Running() ? " during a run" : " with no run going on") +
                    (expected_.StopAsked() ? " that was asked to stop" : ""));
    }
    if (window_.WidgetOf(button)->isEnabled() != button.Enabled()) {
      out.push_back(std::string(name) + "'s widget does not show whether it is enabled");
    }
  }
  if (form_.RunInProgress() != expected_.Running()) {
    out.push_back(expected_.Running() ? "no run in progress in a run's pause"
                                      : "a run in progress after it ended");
  }
  const int stopFlag = expected_.Running() && expected_.StopAsked() ? 1 : 0;
  if (s.stopFlag != stopFlag) out.push_back("stopFlag = " + std::to_string(s.stopFlag));

  // The check boxes as the pupil left them, and the window's size that follows from them.
  for (int i = 1; i <= 4; ++i) {
    CheckBox& box = Box("Check" + std::to_string(i));
    if (box.Ticked() != expected_.Ticked(i)) {
      out.push_back("Check" + std::to_string(i) + (box.Ticked() ? " ticked" : " not ticked"));
    }
    if (qobject_cast<QCheckBox*>(window_.WidgetOf(box))->isChecked() != box.Ticked()) {
      out.push_back("Check" + std::to_string(i) + "'s widget does not show its value");
    }
  }
  const double width = expected_.Ticked(2) ? kWide : kNarrow;
  const double height = expected_.Ticked(3) ? kHigh : kLow;
  if (form_.form().Width() != width || form_.form().Height() != height) {
    out.push_back("the window is " + Number(form_.form().Width()) + " × " +
                  Number(form_.form().Height()) + " twips, not " + Number(width) + " × " +
                  Number(height));
  }

  // Every release puts the palette outlines home and shows their labels.
  if (PaletteLines() != paletteHome_) {
    out.push_back("the palette's outlines are not all at home with their labels shown");
  }
  return out;
}

void PupilDriver::Fault(const std::string& what) {
  if (fault_) return;
  fault_ = "after action " + std::to_string(tally_.actions) + " (" + current_ + ")" +
           (what.empty() || what[0] == '\n' ? "" : ", ") + what;
}

PupilDriver::Snapshot PupilDriver::Take() {
  Snapshot shot;
  const ExerciseState& s = form_.State();
  const auto add = [&shot](std::string name, double value) {
    shot.numbers.emplace_back(std::move(name), value);
  };
  add("px", s.px);
  for (int i = 0; i < 3; ++i) add("cells(" + std::to_string(i) + ")", static_cast<int>(s.cells[i]));
  add("dragKind", static_cast<int>(s.dragKind));
  add("dragCell", s.dragCell);
  add("gx", s.gx);
  add("gy", s.gy);
  add("stopFlag", s.stopFlag);
  for (int n = 0; n < 33; ++n) add("area(" + std::to_string(n) + ")", s.area[n].Fortieths());
  add("run in progress", form_.RunInProgress());
  add("window width", form_.form().Width());
  add("window height", form_.form().Height());
  add("Label4(8) left", form_.Label4(8).Left());
  add("Label4(6) left", form_.Label4(6).Left());
  add("Label4(6) top", form_.Label4(6).Top());
  add("Label4(6) shown", form_.Label4(6).Visible());
  add("Shape1 left", form_.Shape1().Left());
  add("Line5(4) X1", form_.Line5(4).X1());
  add("Line5(4) Y1", form_.Line5(4).Y1());
  add("Line5(4) X2", form_.Line5(4).X2());
  add("Line5(4) Y2", form_.Line5(4).Y2());
  for (const char* name : kButtons) add(std::string(name) + " enabled", Button(name).Enabled());
  for (int i = 1; i <= 4; ++i) {
    const std::string name = "Check" + std::to_string(i);
    add(name, Box(name).Value());
  }
  shot.texts = {form_.Text1().Text(), form_.Combo1().Text()};
  shot.images = window_.KeptImages();
  return shot;
}

std::vector<double> PupilDriver::PaletteLines() {
  std::vector<double> values;
  for (ControlArray<LineControl>* outline :
       {&form_.Line6, &form_.Line7, &form_.Line8, &form_.Line9}) {
    for (int i = 0; i < 64; ++i) {
      if (!outline->Has(i)) continue;
      const LineControl& line = (*outline)(i);
      values.insert(values.end(), {line.X1(), line.Y1(), line.X2(), line.Y2()});
    }
  }
  for (int i = 0; i < 64; ++i) {
    if (!form_.Label8.Has(i)) continue;
    const Label& label = form_.Label8(i);
    values.insert(values.end(), {label.Left(), label.Top(), label.Visible() ? 1.0 : 0.0});
  }
  return values;
}

CommandButton& PupilDriver::Button(const std::string& name) {
  if (name == "susumu") return form_.susumu();
  if (name == "modoru") return form_.modoru();
  if (name == "Command1") return form_.Command1();
  if (name == "Command2") return form_.Command2();
  if (name == "jidou") return form_.jidou();
  if (name == "tomeru") return form_.tomeru();
  return form_.end();
}

CheckBox& PupilDriver::Box(const std::string& name) {
  if (name == "Check1") return form_.Check1();
  if (name == "Check2") return form_.Check2();
  if (name == "Check3") return form_.Check3();
  return form_.Check4();
}

}  // namespace kansu::soak
