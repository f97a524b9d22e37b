#include "ExpectedWindow.h"

namespace kansu::soak {

namespace {

// The board as the pupil sees it, in board pixels. A press picks a piece where it lies strictly
// inside one of these ranges; a release lets go where it lands. The cells are those of the
// figure at its start (three 5 cm cells from B rightwards); they do not follow P.
struct Range {
  double from, to;
  bool HoldsStrictly(double v) const { return v > from && v < to; }
  bool HoldsFromStart(double v) const { return v >= from && v < to; }
};
constexpr Range kPaletteBand{-1e300, 100};  // everything above y = 100
constexpr Range kCellBand{180, 270};        // between the top of the cells and the base line
// The piece of each kind in the palette (1 quarter circle … 4 square), and where a press
// picks it; the square's range stops short of its right side.
constexpr struct {
  int kind;
  Range press;
} kPalettePieces[] = {{1, {200, 300}}, {2, {300, 400}}, {3, {400, 500}}, {4, {500, 580}}};
constexpr Range kCells[] = {{310, 400}, {400, 490}, {490, 580}};

// Where a release lands.
enum class Landing { OnPalette, InCellBand, Elsewhere };

// What each drop must do, by where the piece came from and where it was let go: whether the
// cell under the pointer takes the piece, whether the cell it was taken from is emptied, and
// whether P goes back to its start. A release in the cell band outside the three cells drops
// the piece nowhere but still counts as a drop.
struct DropRule {
  bool fromCell;
  Landing landing;
  bool cellUnderTakesIt;
  bool sourceEmptied;
  bool backToStart;
};
// clang-format off
constexpr DropRule kDropRules[] = {
    // from cell  landing               takes  emptied  to start
    {false,       Landing::OnPalette,   false, false,   true},   // a palette piece let go again
    {false,       Landing::InCellBand,  true,  false,   true},   // into a cell
    {false,       Landing::Elsewhere,   false, false,   false},  // cancelled
    {true,        Landing::OnPalette,   false, true,    true},   // thrown away
    {true,        Landing::InCellBand,  true,  false,   true},   // copied into a cell
    {true,        Landing::Elsewhere,   false, false,   false},  // cancelled
};
// clang-format on

Landing LandingAt(double y) {
  if (kPaletteBand.HoldsStrictly(y)) return Landing::OnPalette;
  if (kCellBand.HoldsStrictly(y)) return Landing::InCellBand;
  return Landing::Elsewhere;
}

const DropRule& RuleFor(bool fromCell, Landing landing) {
  for (const DropRule& rule : kDropRules) {
    if (rule.fromCell == fromCell && rule.landing == landing) return rule;
  }
  return kDropRules[2];  // every pair is in the table
}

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
  if (kPaletteBand.HoldsStrictly(y)) {
    for (const auto& piece : kPalettePieces) {
      if (piece.press.HoldsStrictly(x)) {
        dragKind_ = piece.kind;
        dragFromCell_ = false;
      }
    }
  }
  if (kCellBand.HoldsStrictly(y)) {
    for (int i = 0; i < 3; ++i) {
      // A press on a piece in a cell takes a copy of it; the cell keeps it until a drop.
      if (kCells[i].HoldsStrictly(x) && cells_[i] != 0) {
        dragKind_ = cells_[i];
        dragCell_ = i;
        dragFromCell_ = true;
      }
    }
  }
}

bool ExpectedWindow::Release(double x, double y) {
  if (dragKind_ == 0) return false;
  const DropRule& rule = RuleFor(dragFromCell_, LandingAt(y));
  if (rule.sourceEmptied) cells_[dragCell_] = 0;
  if (rule.cellUnderTakesIt) {
    for (int i = 0; i < 3; ++i) {
      if (kCells[i].HoldsFromStart(x)) cells_[i] = dragKind_;
    }
  }
  dragKind_ = 0;
  dragFromCell_ = false;
  if (rule.backToStart) BackToStart();
  return rule.backToStart;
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

ExpectedWindow::Marks ExpectedWindow::MarksNow() const {
  // Where each mark stands with P on B, and how far it moves with each step out: "Ｐ" and
  // the red dot go with P, 9 pixels a step; "χcm" stays centred under BP, so it goes half as
  // far. The label sits low, out of the bracket beside AB, for the first five steps (2.5 cm)
  // and on the base line from the sixth on; it is hidden while P is on B.
  constexpr double kPLetterAtB = 292, kRedDotAtB = 306, kDistanceLabelAtB = 288;
  constexpr double kStep = 9;
  return Marks{
      .pLetterLeft = kPLetterAtB - kStep * steps_,
      .redDotLeft = kRedDotAtB - kStep * steps_,
      .distanceShown = steps_ > 0,
      .distanceLeft = kDistanceLabelAtB - kStep / 2 * steps_,
      .distanceTop = steps_ <= 5 ? 300.0 : 270.0,
  };
}

std::string ExpectedWindow::ReadOut(int steps) {
  // Appended piece by piece: " " + a string makes g++ 12 warn of an overlapping copy.
  std::string text = " ";
  text += std::to_string(steps / 2);
  text += steps % 2 == 0 ? ".0" : ".5";
  return text;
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
