/*
 * Plays a pupil's actions on the window and compares the window with a model of what they should
 * leave. Run takes actions from the source; Do journals one, carries it out by its kind, keeps
 * expected_ in step and calls Check. The click that starts an automatic run returns when the run
 * is over, so its pauses are served from inside that click: a ticker calls InPause, which passes
 * the pause's actions to Do. The first fault is kept in fault_ and ends the loop.
 */
#include "PupilDriver.h"

#include <QCoreApplication>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <chrono>

#include "Mismatches.h"
#include "WindowParts.h"

namespace kansu::soak {

namespace {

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

// True when the board's own widget is the child found at that pixel, so that a press there is not
// taken by a control lying over the board or lost outside it.
bool PressReachesBoard(test::RunningForm& window, QPoint boardPixel) {
  const QPoint at = window.BoardPoint(boardPixel.x(), boardPixel.y());
  return window.View().Widget().childAt(at) == window.WidgetOf(window.Form().kokuban());
}

// The window must be in its starting state here: the ticked boxes seed expected_, and the
// palette's outlines are stored as the home that later checks compare with. With interval 0 the
// ticker fires whenever events are handled; AutoRun starts and stops it.
PupilDriver::PupilDriver(test::RunningForm& window, PupilSource& pupil, Journal& journal,
                         Watchdog& watchdog)
    : window_(window),
      form_(window.Form()),
      pupil_(pupil),
      journal_(journal),
      watchdog_(watchdog),
      expected_({form_.Check1().Ticked(), form_.Check2().Ticked(), form_.Check3().Ticked(),
                 form_.Check4().Ticked()}) {
  paletteHome_ = PaletteLines(form_);
  pauseTicker_.setInterval(0);
  QObject::connect(&pauseTicker_, &QTimer::timeout, [this] { InPause(); });
}

std::optional<std::string> PupilDriver::Run() {
  Check("before any action");
  while (!fault_) {
    std::optional<PupilAction> action = pupil_.Next();
    if (!action) break;
    // The time covers the checks too and, for a run, its pauses with their actions. Those nested
    // actions count in tally_.actions but not in byKind.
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
  // Journalled before it is carried out: if the action hangs, the text the watchdog reads already
  // ends with it.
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
  // A run's nested actions have put their own text into current_, and a fault found now belongs to
  // the run.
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
  CommandButton& button = ButtonNamed(form_, name);
  // A click on a disabled button must change nothing, so expected_ is not told of it. The
  // snapshots around the click also cover what Mismatches does not compare, such as gx, gy and the
  // speed text.
  if (!expected_.Enabled(name)) {
    ++tally_.disabledClicks;
    const Snapshot before = Take();
    window_.Click(button);
    const Snapshot after = Take();
    for (std::size_t i = 0; i < before.numbers.size(); ++i) {
      // Take adds its numbers in a fixed order, so the same index means the same value in both
      // snapshots.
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
  // Outside a run this name was refused above, so the click falls into a run's pause with the
  // button enabled, and it counts as a stop taken back.
  if (name == "jidou") ++tally_.stopsWithdrawn;
  window_.Click(button);
  expected_.Click(name);
}

void PupilDriver::Toggle(const std::string& name) {
  // Exactly "Check1" to "Check4" pass, so name[5] - '0' below gives 1 to 4.
  if (name.size() != 6 || name.rfind("Check", 0) != 0 || name[5] < '1' || name[5] > '4') {
    return Fault("no check box is named " + name);
  }
  window_.Toggle(CheckBoxNamed(form_, name));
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

// The path must hold at least a press and a release point; ParseJournal refuses shorter ones, and
// another source has to see to it itself. The kind picked is compared right after the press, while
// the drag is on. After a fault there the moves and the release still follow, so the button does
// not stay pressed.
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

  // Read before Release can change it. A drag that ends without a drop counts as cancelled; a
  // press that picked nothing is not counted.
  const bool dragging = expected_.DragKind() != 0;
  if (expected_.Release(release.x(), release.y())) {
    ++tally_.drops;
  } else if (dragging) {
    ++tally_.cancelledDrags;
  }
}

// RunStarts comes before the click because the pauses are served while Click is still on the
// stack. servedPx_ begins at P's present place, so a tick before the first step is not taken for a
// pause. If typing the speed has set a fault, the run still plays, but InPause returns at once.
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
  // Ticks can arrive while an action of this pause handles events; busy_ keeps them from opening
  // another pause inside it.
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
    // The model takes the step and is checked before the pupil acts, so a difference is put down
    // to the step and not to an action in the pause.
    expected_.RunSteps();
    Check("in the pause after the run's step to px = " + Number(expected_.Px()));
  }
  if (!fault_) {
    for (const PupilAction& action : pupil_.InPause()) {
      Do(action, /*inRun=*/true);
      if (fault_) break;
    }
  }
  // Taken after the actions, so the place they leave P at counts as served and the next pause
  // begins with the next move.
  servedPx_ = form_.State().px;
  busy_ = false;
}

// Joins the differences, one indented line each, into a single fault. Once a fault is recorded,
// the comparison is skipped.
void PupilDriver::Check(const std::string& context) {
  if (fault_) return;
  const std::vector<std::string> wrong = Mismatches(window_, expected_, paletteHome_);
  if (wrong.empty()) return;
  std::string what = context;
  for (const std::string& line : wrong) what += "\n  " + line;
  Fault(what);
}

// Keeps the first fault, since later ones may follow from it. With x:Check5 as the third action it
// reads "after action 3 (x:Check5), no check box is named Check5". Check with an empty context
// passes a text that starts with a line break, and the comma is left out.
void PupilDriver::Fault(const std::string& what) {
  if (fault_) return;
  fault_ = "after action " + std::to_string(tally_.actions) + " (" + current_ + ")" +
           (what.empty() || what[0] == '\n' ? "" : ", ") + what;
}

// Flags and enums go in as doubles beside their names, so one loop in Click can compare them and
// say which changed. A number added here is compared there without further work.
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
  add("PointLabel left", form_.PointLabel().Left());
  add("DistanceLabel left", form_.DistanceLabel().Left());
  add("DistanceLabel top", form_.DistanceLabel().Top());
  add("DistanceLabel shown", form_.DistanceLabel().Visible());
  add("RedDot left", form_.RedDot().Left());
  add("RedBar X1", form_.RedBar().X1());
  add("RedBar Y1", form_.RedBar().Y1());
  add("RedBar X2", form_.RedBar().X2());
  add("RedBar Y2", form_.RedBar().Y2());
  for (const char* name : kButtons)
    add(std::string(name) + " enabled", ButtonNamed(form_, name).Enabled());
  for (int i = 1; i <= 4; ++i) {
    const std::string name = "Check" + std::to_string(i);
    add(name, CheckBoxNamed(form_, name).Value());
  }
  shot.texts = {form_.Text1().Text(), form_.Combo1().Text()};
  shot.images = window_.KeptImages();
  return shot;
}

}  // namespace kansu::soak
