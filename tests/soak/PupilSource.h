#pragma once

#include <QPoint>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "PupilAction.h"

namespace kansu::soak {

// Where the pupil's next actions come from.
class PupilSource {
 public:
  virtual ~PupilSource() = default;
  // The next action while no run is going on; empty when the pupil is done.
  virtual std::optional<PupilAction> Next() = 0;
  // What the pupil does in the pause that has just begun in the run started last.
  virtual std::vector<PupilAction> InPause() = 0;
};

// A pupil who does random things, the same ones for the same seed. Every button is clicked,
// also while it is disabled ("終了" apart: it ends the program); drags go from anywhere on
// the board to anywhere, also off the board and off the window, with any button; texts are
// numbers whole and fractional, huge and negative, letters, blanks, nothing, and 10 000
// characters; runs go at speed 0 or with pauses of a few milliseconds, and the pupil acts in
// their pauses.
class RandomPupil : public PupilSource {
 public:
  // `count` actions in all, nested ones included. `pressesBoard` tells whether a press at a
  // board pixel reaches the board rather than a control standing on it.
  RandomPupil(std::uint64_t seed, int count, std::function<bool(QPoint)> pressesBoard);

  std::optional<PupilAction> Next() override;
  std::vector<PupilAction> InPause() override;

 private:
  PupilAction Any(bool inRun);
  PupilAction Drag();
  QPoint PressPoint();
  QPoint ReleasePoint();
  QPoint AnyPoint();
  std::string AnyText();
  std::string SpeedInRun();
  std::string SpeedOfRun();

  int Below(int n) { return static_cast<int>(random_() % static_cast<std::uint64_t>(n)); }
  int Between(int low, int high) { return low + Below(high - low + 1); }
  template <typename T, std::size_t N>
  const T& OneOf(const T (&items)[N]) {
    return items[Below(static_cast<int>(N))];
  }

  std::mt19937_64 random_;
  int left_;
  std::function<bool(QPoint)> pressesBoard_;
};

// A pupil who does again what a journal says, pause by pause.
class ReplayedPupil : public PupilSource {
 public:
  explicit ReplayedPupil(std::vector<PupilAction> actions) : actions_(std::move(actions)) {}

  std::optional<PupilAction> Next() override;
  std::vector<PupilAction> InPause() override;

 private:
  std::vector<PupilAction> actions_;
  std::size_t next_ = 0;
  std::vector<std::vector<PupilAction>> pauses_;  // of the run in progress, still to come
  std::size_t nextPause_ = 0;
};

}  // namespace kansu::soak
