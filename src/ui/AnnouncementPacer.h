#pragma once

#include <cstdint>
#include <functional>

namespace kansu {

// How often the automatic run may tell a screen reader its values. A phrase such as
// "x = 7.5 cm、y = 31.3 cm²" takes a reader about two seconds to say, and a run steps every
// 50 ms at speed 10: said at every step, the phrases pile up and the reader falls behind or
// drops them. So during a run a step is announced only when the last announcement is at least
// `kSpacing` old (the run's start counts as one), and never when the run will end within that
// time anyway: its end is always announced, with the final x and y, and must not be crowded.
// A step not announced is simply passed over: the next one announced gives the newest values.
// Steps by hand are not paced.
class AnnouncementPacer {
 public:
  static constexpr std::int64_t kSpacing = 2000;  // ms

  // `now` gives milliseconds from any fixed moment; the window uses a steady clock.
  explicit AnnouncementPacer(std::function<std::int64_t()> now);
  AnnouncementPacer();

  // A run begins: its steps are paced until it ends.
  void RunStarted();
  void RunEnded();
  bool Pacing() const { return pacing_; }

  // Whether the step just made by the run may be announced now; `restOfRun` is how long the
  // run will still take at its present pause, in ms. When it may, the announcement is counted
  // as given now.
  bool MayAnnounceStep(std::int64_t restOfRun);
  // Something else was announced (a drop or 最初に during the run): the next step waits.
  void Announced();

 private:
  std::function<std::int64_t()> now_;
  std::int64_t last_ = 0;  // ms, when the run began or last announced
  bool pacing_ = false;
};

}  // namespace kansu
