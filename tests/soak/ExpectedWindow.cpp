#include "ExpectedWindow.h"

namespace kansu::soak {

namespace {

// The board's bands and cells, in board pixels, at the figure's start.
constexpr double kPaletteBottom = 100;
constexpr double kCellTop = 180, kCellBottom = 270;
constexpr double kFirstCellLeft = 310, kCellWidth = 90;

// The part of a piece past a line j half-centimetres from its cell's left end, in fortieths
// of a cm²: the quarter circle from its table (0.8, 2.1, … 19.8 cm²), the triangle j²/8,
// the half rectangle 1.25·j, the square 2.5·j.
int ProfileFortieths(int kind, int j) {
  static constexpr int kQuarterCircle[11] = {0, 32, 84, 152, 228, 312, 400, 496, 592, 692, 792};
  switch (kind) {
    case 1: return kQuarterCircle[j];
    case 2: return 5 * j * j;
    case 3: return 50 * j;
    case 4: return 100 * j;
    default: return 0;
  }
}

}  // namespace

bool ExpectedWindow::Enabled(const std::string& button) const {
  if (button == "susumu" || button == "modoru" || button == "Command1") return !running_;
  if (button == "jidou") return !running_ || stopAsked_;
  if (button == "tomeru") return running_;
  return true;  // "最初に" and "終了" stay usable during a run
}

void ExpectedWindow::Click(const std::string& button) {
  if (button == "susumu") {
    if (steps_ < kLastStep) {
      ++steps_;
      Stepped();
    }
  } else if (button == "modoru") {
    if (steps_ > 0) {
      --steps_;
      Stepped();
    }
  } else if (button == "Command2") {
    BackToStart();
  } else if (button == "Command1") {
    InitialScreen();
  } else if (button == "tomeru") {
    stopAsked_ = true;
  } else if (button == "jidou" && running_) {
    stopAsked_ = false;  // pressed again after "ストップ": the run goes on
  }
}

void ExpectedWindow::Press(double x, double y) {
  if (y < kPaletteBottom) {
    const struct {
      double left, right;
      int kind;
    } palette[] = {{200, 300, 1}, {300, 400, 2}, {400, 500, 3}, {500, 580, 4}};
    for (const auto& piece : palette) {
      if (x > piece.left && x < piece.right) {
        dragKind_ = piece.kind;
        dragFromCell_ = false;
      }
    }
  }
  if (y > kCellTop && y < kCellBottom) {
    for (int i = 0; i < 3; ++i) {
      const double left = kFirstCellLeft + kCellWidth * i;
      if (x > left && x < left + kCellWidth && cells_[i] != 0) {
        dragKind_ = cells_[i];
        dragCell_ = i;
        dragFromCell_ = true;
      }
    }
  }
}

bool ExpectedWindow::Release(double x, double y) {
  if (dragKind_ == 0) return false;
  bool dropped = false;
  if (y < kPaletteBottom) {
    if (dragFromCell_) cells_[dragCell_] = 0;
    dropped = true;
  } else if (y > kCellTop && y < kCellBottom) {
    for (int i = 0; i < 3; ++i) {
      const double left = kFirstCellLeft + kCellWidth * i;
      if (x >= left && x < left + kCellWidth) cells_[i] = dragKind_;
    }
    dropped = true;
  }
  dragKind_ = 0;
  dragFromCell_ = false;
  if (dropped) BackToStart();
  return dropped;
}

void ExpectedWindow::RunStarts() {
  if (steps_ == kLastStep) InitialScreen();  // from the end, the initial screen first
  running_ = true;
  stopAsked_ = false;
}

void ExpectedWindow::RunSteps() {
  ++steps_;
  Stepped();
}

void ExpectedWindow::RunEnds() {
  // Without a stop the run goes on to the end, also through steps that had no pause to
  // watch them in; after a stop it makes no further step.
  if (!stopAsked_ && steps_ < kLastStep) {
    steps_ = kLastStep;
    Stepped();
  }
  running_ = false;
  stopAsked_ = false;
}

void ExpectedWindow::Toggle(int check) {
  ticked_[check - 1] = !ticked_[check - 1];
  if (check == 4) barShown_ = ticked_[3];  // laid from B to P at once, or parked
}

void ExpectedWindow::BackToStart() {
  steps_ = 0;
  Stepped();
}

void ExpectedWindow::InitialScreen() {
  cells_ = {};
  dragKind_ = 0;
  steps_ = 0;
  typedReadOut_.reset();
  barShown_ = false;
}

void ExpectedWindow::Stepped() {
  typedReadOut_.reset();
  if (ticked_[3]) barShown_ = true;
}

std::string ExpectedWindow::ReadOut(int steps) {
  return " " + std::to_string(steps / 2) + (steps % 2 == 0 ? ".0" : ".5");
}

std::array<int, 33> ExpectedWindow::AreaFortieths(const std::array<int, 3>& cells) {
  std::array<int, 33> area{};
  int before = 0;  // the whole pieces of the cells already out
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j <= 10; ++j) area[10 * i + j] = before + ProfileFortieths(cells[i], j);
    before += ProfileFortieths(cells[i], 10);
  }
  area[31] = area[32] = area[30];
  return area;
}

}  // namespace kansu::soak
