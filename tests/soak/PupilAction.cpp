/*
 * Turns a pupil's actions into the journal's compact text and reads such text back. Encode writes
 * one action, sending its texts through QuoteText, which shortens long repeats. ParseJournal runs
 * a JournalReader once from left to right; its methods share the position at_, each starting where
 * the one before stopped. The letters and marks must stay the same on both sides, or a journal
 * can't be replayed.
 */
#include "PupilAction.h"

#include <cctype>
#include <stdexcept>

namespace kansu::soak {

namespace {

// A repeat is written as such only when it saves the reader a long run of the same thing.
constexpr std::size_t kLongestUnit = 10;
// Counts the whole repeat: 24 nines become "9"*24 but 23 stay as typed, while eight あ of three
// bytes each are enough.
constexpr std::size_t kShortestRepeat = 24;  // bytes

bool ContinuesUtf8(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Text ends a piece at a bare quote and takes the byte after a backslash as it stands, so these
// two bytes are marked and no others.
std::string Escaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}

char ButtonLetter(PupilAction::Button button) {
  switch (button) {
    case PupilAction::Button::Left: return 'l';
    case PupilAction::Button::Right: return 'r';
    case PupilAction::Button::Middle: return 'm';
  }
  return 'l';
}

// Holds a view of the journal, not a copy, so the text must outlive the reader. Action reads a run
// through Pauses, which calls Action again for what was done in each pause.
class JournalReader {
 public:
  explicit JournalReader(std::string_view text) : text_(text) {}

  std::vector<PupilAction> All() {
    std::vector<PupilAction> actions;
    while (SkipBlanks()) actions.push_back(Action(/*inRun=*/false));
    return actions;
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const {
    throw std::invalid_argument("journal, character " + std::to_string(at_) + ": " + what);
  }
  // False at the end of the text.
  bool SkipBlanks() {
    while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
    return at_ < text_.size();
  }
  // Gives a zero byte at the end, so callers can compare without a bounds test and Expect fails
  // there instead of reading on.
  char Peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
  void Expect(char c) {
    if (Peek() != c) Fail(std::string("expected '") + c + "'");
    ++at_;
  }

  PupilAction Action(bool inRun) {
    PupilAction action;
    const char letter = Peek();
    ++at_;
    switch (letter) {
      case 'k':
        action.kind = PupilAction::Kind::Click;
        Expect(':');
        action.control = Name();
        break;
      case 'x':
        action.kind = PupilAction::Kind::Toggle;
        Expect(':');
        action.control = Name();
        break;
      case 't':
        action.kind = PupilAction::Kind::TypeReadOut;
        action.text = Text();
        break;
      case 'c':
        action.kind = PupilAction::Kind::TypeSpeed;
        action.text = Text();
        break;
      case 'd': Drag(action); break;
      case 'a':
        if (inRun) Fail("a run inside a run");
        action.kind = PupilAction::Kind::Run;
        action.text = Text();
        Pauses(action);
        break;
      // Steps back so that the message names the place of the letter itself.
      default: --at_; Fail(std::string("no action begins with '") + letter + "'");
    }
    return action;
  }

  std::string Name() {
    const std::size_t from = at_;
    while (std::isalnum(static_cast<unsigned char>(Peek())) || Peek() == '_') ++at_;
    if (at_ == from) Fail("expected a control's name");
    return std::string(text_.substr(from, at_ - from));
  }

  int Number() {
    const std::size_t from = at_;
    if (Peek() == '-') ++at_;
    while (std::isdigit(static_cast<unsigned char>(Peek()))) ++at_;
    const std::string digits(text_.substr(from, at_ - from));
    if (digits.empty() || digits == "-") Fail("expected a number");
    return std::stoi(digits);
  }

  // One or more quoted pieces joined by '+', each optionally repeated with '*n'.
  std::string Text() {
    std::string text;
    for (;;) {
      Expect('"');
      std::string piece;
      while (Peek() != '"') {
        if (Peek() == '\\') ++at_;
        // Tested after the backslash is skipped, so it catches both a text with no closing quote
        // and one that ends in a backslash.
        if (at_ >= text_.size()) Fail("unterminated text");
        piece += text_[at_++];
      }
      ++at_;
      int times = 1;
      if (Peek() == '*') {
        ++at_;
        times = Number();
      }
      // "5"+"0"*3 gives 5000; a count of 0 or less adds nothing.
      for (int i = 0; i < times; ++i) text += piece;
      if (Peek() != '+') return text;
      ++at_;
    }
  }

  void Drag(PupilAction& action) {
    action.kind = PupilAction::Kind::Drag;
    switch (Peek()) {
      case 'l': action.button = PupilAction::Button::Left; break;
      case 'r': action.button = PupilAction::Button::Right; break;
      case 'm': action.button = PupilAction::Button::Middle; break;
      default: Fail("expected the drag's button, l, r or m");
    }
    ++at_;
    Expect(':');
    for (;;) {
      const int x = Number();
      Expect(',');
      const int y = Number();
      action.path.emplace_back(x, y);
      if (Peek() != '>') break;
      ++at_;
    }
    if (action.path.size() < 2) Fail("a drag needs a press and a release point");
  }

  // Each bar opens a new pause, even an empty one, so the nth entry stays the nth pause: {|
  // k:tomeru |} gives two, the first with one click and the second with nothing.
  void Pauses(PupilAction& run) {
    Expect('{');
    for (;;) {
      // A journal written out while a run was still going on ends inside it.
      if (!SkipBlanks()) return;
      if (Peek() == '}') {
        ++at_;
        return;
      }
      if (Peek() == '|') {
        ++at_;
        run.pauses.emplace_back();
        continue;
      }
      if (run.pauses.empty()) Fail("an action in a run before its first pause");
      run.pauses.back().push_back(Action(/*inRun=*/true));
    }
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace

// Goes from left to right, gathering bytes in literal until a long repeat starts at i; then the
// literal is written first and the repeat after it. A 5 followed by 9999 zeros becomes
// "5"+"0"*9999, which Text expands again.
std::string QuoteText(std::string_view text) {
  std::string out;
  std::string literal;
  bool first = true;
  const auto put = [&](std::string_view piece, std::size_t times) {
    if (!first) out += '+';
    first = false;
    out += '"' + Escaped(piece) + '"';
    if (times != 1) out += '*' + std::to_string(times);
  };
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t bestUnit = 0, bestTimes = 0;
    // A unit starts and ends only between whole UTF-8 characters, so a repeat never cuts one in
    // two.
    if (!ContinuesUtf8(text[i])) {
      for (std::size_t unit = 1; unit <= kLongestUnit && i + unit <= text.size(); ++unit) {
        if (i + unit < text.size() && ContinuesUtf8(text[i + unit])) continue;
        std::size_t times = 1;
        while (i + (times + 1) * unit <= text.size() &&
               text.substr(i + times * unit, unit) == text.substr(i, unit)) {
          ++times;
        }
        // The strict comparison keeps the shortest unit when several cover the same length: for
        // 10000 nines, units of 1 and 2 both cover everything, and "9"*10000 wins over "99"*5000.
        if (times >= 3 && times * unit >= kShortestRepeat && times * unit > bestTimes * bestUnit) {
          bestUnit = unit;
          bestTimes = times;
        }
      }
    }
    if (bestUnit == 0) {
      literal += text[i++];
      continue;
    }
    if (!literal.empty()) put(literal, 1);
    literal.clear();
    put(text.substr(i, bestUnit), bestTimes);
    i += bestUnit * bestTimes;
  }
  // An empty text still gives a pair of quotes, because Text expects at least one piece.
  if (!literal.empty() || first) put(literal, 1);
  return out;
}

std::string Encode(const PupilAction& action) {
  switch (action.kind) {
    case PupilAction::Kind::Click: return "k:" + action.control;
    case PupilAction::Kind::Toggle: return "x:" + action.control;
    case PupilAction::Kind::TypeReadOut: return std::string("t") + QuoteText(action.text);
    case PupilAction::Kind::TypeSpeed: return std::string("c") + QuoteText(action.text);
    case PupilAction::Kind::Run: return std::string("a") + QuoteText(action.text) + "{";
    case PupilAction::Kind::Drag: {
      std::string out = std::string("d") + ButtonLetter(action.button) + ":";
      for (std::size_t i = 0; i < action.path.size(); ++i) {
        if (i > 0) out += '>';
        out += std::to_string(action.path[i].x()) + ',' + std::to_string(action.path[i].y());
      }
      return out;
    }
  }
  return {};
}

std::vector<PupilAction> ParseJournal(std::string_view journal) {
  return JournalReader(journal).All();
}

}  // namespace kansu::soak
