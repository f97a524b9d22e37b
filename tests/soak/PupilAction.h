#pragma once

#include <QPoint>
#include <string>
#include <string_view>
#include <vector>

namespace kansu::soak {

// A text made of `unit` written `times` over: the long texts a pupil types or pastes.
inline std::string Repeated(const std::string& unit, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += unit;
  return text;
}

// One thing a pupil does to the window.
struct PupilAction {
  enum class Kind {
    Click,        // a command button, by its name; also a disabled one
    Toggle,       // a check box, by its name
    TypeReadOut,  // the read-out Text1 emptied and `text` typed into it
    TypeSpeed,    // the speed box Combo1 emptied and `text` typed into it
    Drag,         // pressed on the board at path[0], moved along, released at the last point
    Run,          // `text` typed into the speed box, then "自    動" pressed
  };
  enum class Button { Left, Right, Middle };

  Kind kind = Kind::Click;
  std::string control;  // Click, Toggle
  std::string text;     // TypeReadOut, TypeSpeed, Run; UTF-8
  Button button = Button::Left;
  std::vector<QPoint> path;  // Drag: board pixels; may lie off the board and off the window
  // Run: what the pupil does in each of the run's pauses, in order; a pause may hold nothing.
  std::vector<std::vector<PupilAction>> pauses;
};

// The compact form of an action, as a failure prints it and a replay reads it back:
//   k:susumu   x:Check3   t"12.5"   c"0.4"   dl:355,225>120,-40>400,225   a"0.4"{| k:tomeru |}
// A run is written as its speed, then "{", "|" at the start of each pause followed by what was
// done in it, and "}" when the run is over. Long repeated texts are written "9"*10000.
// Encode writes a run's opening only ('a"0.4"{'); the journal adds its pauses as they come.
std::string Encode(const PupilAction& action);
std::string QuoteText(std::string_view text);

// The actions of a journal written by Encode, pauses of the runs included. Throws
// std::invalid_argument, naming the place, for text that is not such a journal.
std::vector<PupilAction> ParseJournal(std::string_view journal);

}  // namespace kansu::soak
