#pragma once

#include <array>
#include <optional>
#include <string>

namespace kansu::soak {

// What the window must show, worked out from the pupil's actions alone and the rules of the
// lesson, apart from the program: where P is, what the cells hold, which check boxes are
// ticked, whether a run is going on and whether it was asked to stop.
class ExpectedWindow {
 public:
  static constexpr int kLastStep = 30;  // P 15 cm out

  // The window as it starts, with its check boxes ticked as it was designed.
  explicit ExpectedWindow(std::array<bool, 4> startTicked) : ticked_(startTicked) {}

  // P stands 9·steps pixels left of B: px = 310 − 9·steps.
  int Steps() const { return steps_; }
  double Px() const { return 310.0 - 9.0 * steps_; }
  const std::array<int, 3>& Cells() const { return cells_; }
  bool Ticked(int check) const { return ticked_[check - 1]; }  // Check1 … Check4
  bool Running() const { return running_; }
  bool StopAsked() const { return stopAsked_; }
  // What the pupil typed into the read-out, while no step of the program has written it since.
  const std::optional<std::string>& TypedReadOut() const { return typedReadOut_; }
  int DragKind() const { return dragKind_; }
  // The red bar BP lies on the base line from B to P; otherwise it is parked below the board.
  bool BarShown() const { return barShown_; }

  // The marks that follow P, in board pixels.
  struct Marks {
    double pLetterLeft, redDotLeft;
    bool distanceShown;  // the "χcm" label under BP
    double distanceLeft, distanceTop;
  };
  Marks MarksNow() const;

  // Whether a click on the button of this name acts, by the rule of the running lesson.
  bool Enabled(const std::string& button) const;

  // The effect of a click on a button that is enabled.
  void Click(const std::string& button);
  void Toggle(int check);
  void TypedIntoReadOut(std::string text) { typedReadOut_ = std::move(text); }
  void Press(double x, double y);
  // True when the release dropped the piece (or threw it away) and so returned P to its start.
  bool Release(double x, double y);

  // The automatic run: its start, each step it makes before a pause, and its end.
  void RunStarts();
  void RunSteps();
  void RunEnds();

  // The read-out for P `steps` half-centimetres out: a blank and x with one decimal.
  static std::string ReadOut(int steps);
  // The area table for these cells, in fortieths of a cm², entry n at x = n / 2 cm.
  static std::array<int, 33> AreaFortieths(const std::array<int, 3>& cells);

 private:
  void BackToStart();
  void InitialScreen();
  // A step of the program writes the read-out and, with Check4 ticked, lays the red bar.
  void Stepped();

  int steps_ = 0;
  std::array<int, 3> cells_{};
  std::array<bool, 4> ticked_{};
  bool running_ = false;
  bool stopAsked_ = false;
  std::optional<std::string> typedReadOut_;
  bool barShown_ = false;  // the initial screen parks it
  int dragKind_ = 0;
  bool dragFromCell_ = false;
  int dragCell_ = 0;
};

}  // namespace kansu::soak
