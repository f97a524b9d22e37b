/*
 * Supplies the pupil's actions, either drawn at random from a seed or replayed from a recorded
 * list. Next gives the actions outside a run, and InPause those for one pause of the run going on.
 * The random pupil takes both from one budget, left_, and makes each through Any, which favours
 * places and texts near the limits. The replayed pupil separates a run from its pauses and hands
 * these out one per call.
 */
#include "PupilSource.h"

namespace kansu::soak {

namespace {

// The bounds where the board's press and release regions change, and one pixel either side.
constexpr int kEdgeX[] = {199, 200, 201, 299, 300, 301, 309, 310, 311, 399, 400,
                          401, 489, 490, 491, 499, 500, 501, 579, 580, 581};
constexpr int kEdgeY[] = {-1, 0, 99, 100, 101, 149, 150, 151, 179, 180, 181, 269, 270, 271};

}  // namespace

// The count covers all actions, those in pauses included. The predicate is asked about press
// points only, not about moves or releases.
RandomPupil::RandomPupil(std::uint64_t seed, int count, std::function<bool(QPoint)> pressesBoard)
    : random_(seed), left_(count), pressesBoard_(std::move(pressesBoard)) {}

std::optional<PupilAction> RandomPupil::Next() {
  if (left_ <= 0) return std::nullopt;
  --left_;
  return Any(/*inRun=*/false);
}

// May return fewer actions than it rolled: with left_ at 1 and a count of 3 it gives one, and Next
// then has nothing more to give.
std::vector<PupilAction> RandomPupil::InPause() {
  // About half the pauses pass untouched; the others hold one to three actions.
  const int roll = Below(100);
  int count = roll < 45 ? 0 : roll < 80 ? 1 : roll < 92 ? 2 : 3;
  std::vector<PupilAction> actions;
  for (; count > 0 && left_ > 0; --count, --left_) actions.push_back(Any(/*inRun=*/true));
  return actions;
}

// The bounds are running totals, so a share is its bound less the one before: outside a run a drag
// gets 660 − 340 = 320 in 1000 and a run the last 10. Changing one share means moving the bounds
// after it too. With inRun set no Run is returned, since ParseJournal refuses a run inside a run.
PupilAction RandomPupil::Any(bool inRun) {
  const auto click = [](const char* button) {
    PupilAction action;
    action.kind = PupilAction::Kind::Click;
    action.control = button;
    return action;
  };
  const auto typed = [](PupilAction::Kind kind, std::string text) {
    PupilAction action;
    action.kind = kind;
    action.text = std::move(text);
    return action;
  };
  const auto toggle = [this] {
    PupilAction action;
    action.kind = PupilAction::Kind::Toggle;
    action.control = "Check" + std::to_string(Between(1, 4));
    return action;
  };
  // Per mille. In a run the buttons that are then disabled are pressed as often as the rest,
  // and "ストップ" and "自    動" more often than outside it, where only a run starts them.
  const int roll = Below(1000);
  if (!inRun) {
    if (roll < 130) return click("susumu");
    if (roll < 200) return click("modoru");
    if (roll < 225) return click("Command2");
    if (roll < 240) return click("Command1");
    if (roll < 260) return click("tomeru");
    if (roll < 340) return toggle();
    if (roll < 660) return Drag();
    if (roll < 840) return typed(PupilAction::Kind::TypeReadOut, AnyText());
    if (roll < 990) return typed(PupilAction::Kind::TypeSpeed, AnyText());
    // The run leaves with no pauses filled in; their actions are drawn later, one InPause call at
    // a time.
    return typed(PupilAction::Kind::Run, SpeedOfRun());
  }
  if (roll < 70) return click("susumu");
  if (roll < 140) return click("modoru");
  if (roll < 190) return click("Command1");
  if (roll < 250) return click("Command2");
  if (roll < 340) return click("tomeru");
  if (roll < 430) return click("jidou");
  if (roll < 560) return toggle();
  if (roll < 800) return Drag();
  if (roll < 920) return typed(PupilAction::Kind::TypeReadOut, AnyText());
  return typed(PupilAction::Kind::TypeSpeed, SpeedInRun());
}

// A press, up to three moves and a release: two to five points, two being the fewest the journal
// reader accepts.
PupilAction RandomPupil::Drag() {
  PupilAction action;
  action.kind = PupilAction::Kind::Drag;
  const int button = Below(100);
  action.button = button < 70   ? PupilAction::Button::Left
                  : button < 85 ? PupilAction::Button::Right
                                : PupilAction::Button::Middle;
  action.path.push_back(PressPoint());
  for (int moves = Below(4); moves > 0; --moves) action.path.push_back(AnyPoint());
  action.path.push_back(ReleasePoint());
  return action;
}

// Draws points until the predicate accepts one. The limit of 100 tries ends the loop even if it
// refuses them all; the fixed point is then returned untested.
QPoint RandomPupil::PressPoint() {
  const auto somewhere = [this]() -> QPoint {
    const int roll = Below(100);
    // Braces fix the order of the two draws, x before y, so a seed doesn't give other points under
    // another compiler.
    if (roll < 35) return {Between(195, 585), Between(-2, 104)};   // the palette band
    if (roll < 70) return {Between(300, 590), Between(176, 274)};  // the cells
    if (roll < 78) return {OneOf(kEdgeX), Between(-2, 300)};
    if (roll < 86) return {Between(150, 600), OneOf(kEdgeY)};
    return {Between(-2, 598), Between(-2, 398)};  // anywhere on the board, its border too
  };
  for (int attempt = 0; attempt < 100; ++attempt) {
    const QPoint at = somewhere();
    if (pressesBoard_(at)) return at;
  }
  return {250, 50};  // the quarter circle at home
}

// Not tested like a press, as a release may land anywhere. Of 100, 30 aim at the cells, 25 at the
// palette band and above it, 20 at the edges, 13 at the whole board and 12 far around it.
QPoint RandomPupil::ReleasePoint() {
  const int roll = Below(100);
  if (roll < 30) return {Between(300, 590), Between(176, 274)};
  if (roll < 55) return {Between(150, 620), Between(-60, 104)};
  if (roll < 65) return {OneOf(kEdgeX), Between(-10, 300)};
  if (roll < 75) return {Between(150, 600), OneOf(kEdgeY)};
  if (roll < 88) return {Between(-2, 598), Between(-2, 398)};
  return {Between(-600, 1600), Between(-600, 1200)};  // off the board, mostly off the window
}

QPoint RandomPupil::AnyPoint() {
  const int roll = Below(100);
  if (roll < 50) return {Between(-2, 598), Between(-2, 398)};
  if (roll < 80) return {Between(150, 620), Between(-60, 300)};
  return {Between(-600, 1600), Between(-600, 1200)};
}

// Picks a class of text first and then a text within it, so the length of a list doesn't change
// how often its class comes up: the four blanks get 7 in 100, the much longer list of letters 15.
// Whatever is left from 87 up is random keys.
std::string RandomPupil::AnyText() {
  static const char* const kFractions[] = {
      "2.5",     "0.5", ".5", "0.25", "0.75", "14.5",  "15.5", "16",  "16.5", "7.49",
      "3.14159", "1,5", "1.", "0.05", " 4.0", "10.25", "15.0", "0.0", " 0.5", "7.5000000000000001"};
  static const char* const kHuge[] = {"1e308",
                                      "1e309",
                                      "-1e309",
                                      "99999999999999999999",
                                      "2147483647",
                                      "2147483648",
                                      "4294967296",
                                      "9223372036854775808",
                                      "179769313486231570814527423731704356798070567525844996",
                                      "0.0000000000000000000001",
                                      "1e-320",
                                      "12000"};
  static const char* const kNegative[] = {"-0", "-0.5", "-2.5", "- 3", "--1", "-1e308", "-32768"};
  static const char* const kLetters[] = {
      "abc", "x", "E",    "e5",  "NaN",   "nan",  "inf", "-inf", "0x1F", "1e",     "1e+",
      "+5",  "+", ".",    "..",  "1.2.3", "1 2",  " 5 ", "5abc", "abc5", "あいう", "１２",
      "十",  "χ", "ｃｍ", "a-1", "1e2",   "1E-1", "0e0", "#",    "*",    "5%"};
  static const char* const kBlanks[] = {" ", "   ", "　", " 　 "};
  const int roll = Below(100);
  if (roll < 18) {
    static const char* const kLead[] = {"", "", " ", "  "};
    const std::string lead = OneOf(kLead);
    return lead + std::to_string(Between(0, 40));
  }
  if (roll < 33) {
    if (Below(2) == 0) return OneOf(kFractions);
    const int whole = Between(0, 20);
    // The digits after the point are not padded: 3 and 5 give 3.5, not 3.05.
    return std::to_string(whole) + "." + std::to_string(Below(100));
  }
  if (roll < 43) {
    // Ten to the power 400, beyond the largest double of about 1.8e308.
    if (Below(6) == 0) return std::string("1") + Repeated("0", 400);
    return OneOf(kHuge);
  }
  if (roll < 53) {
    if (Below(2) == 0) return std::string("-") + std::to_string(Between(0, 40));
    return OneOf(kNegative);
  }
  if (roll < 68) return OneOf(kLetters);
  if (roll < 75) return OneOf(kBlanks);
  if (roll < 81) return "";
  if (roll < 87) {
    // 10 000 characters.
    switch (Below(9)) {
      case 0: return Repeated("9", 10000);
      case 1: return Repeated("0", 10000);
      // The unit is ten bytes, the longest that QuoteText looks for; with a smaller kLongestUnit
      // the journal would carry all 10000 digits.
      case 2: return Repeated("1234567890", 1000);
      case 3: return Repeated(" ", 10000);
      case 4: return Repeated("a", 10000);
      case 5: return Repeated("あ", 10000);
      case 6: return std::string("5") + Repeated("0", 9999);
      case 7: return std::string("-") + Repeated("1", 9999);
      default: return std::string("0.") + Repeated("3", 9998);
    }
  }
  // A few keys at random.
  static const char kKeys[] = "0123456789 .-+eEabc";
  std::string text;
  // sizeof counts the closing zero byte, which the −1 keeps out of the keys.
  for (int length = Between(1, 12); length > 0; --length) text += kKeys[Below(sizeof kKeys - 1)];
  return text;
}

std::string RandomPupil::SpeedInRun() {
  // Pauses of 1 to 5 ms, or none at all (the run then finishes without servicing events).
  static const char* const kShort[] = {"0.4", "0.2", "0.6", "1.0", "0.5", "0.8", " 1.0"};
  static const char* const kNone[] = {"abc", "-1", "", "   ", "0", "0.1", "-0.4"};
  return Below(100) < 75 ? OneOf(kShort) : OneOf(kNone);
}

std::string RandomPupil::SpeedOfRun() {
  static const char* const kShort[] = {"0.4", "0.2", "0.6", "1.0", "0.3", "0.8"};
  static const char* const kNone[] = {"  0", "0", "abc", "-5", ""};
  return Below(100) < 70 ? OneOf(kShort) : OneOf(kNone);
}

// Moves a run's pauses out of the action into pauses_, where InPause finds them, and starts again
// at the first. Pauses of the run before that were not asked for are dropped. Since they are
// moved, not copied, the list can be played only once.
std::optional<PupilAction> ReplayedPupil::Next() {
  if (next_ >= actions_.size()) return std::nullopt;
  PupilAction action = actions_[next_++];
  if (action.kind == PupilAction::Kind::Run) {
    pauses_ = std::move(action.pauses);
    action.pauses.clear();
    nextPause_ = 0;
  }
  return action;
}

// Each call uses up one recorded pause, even an empty one, which keeps later actions in their own
// pauses. If a run pauses more often than was recorded, the extra pauses get no actions.
std::vector<PupilAction> ReplayedPupil::InPause() {
  if (nextPause_ >= pauses_.size()) return {};
  return pauses_[nextPause_++];
}

}  // namespace kansu::soak
