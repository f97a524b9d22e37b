#pragma once

#include <QTimer>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ExpectedWindow.h"
#include "Journal.h"
#include "PupilSource.h"
#include "RunningForm.h"
#include "Watchdog.h"

namespace kansu::soak {

// Whether a press at this board pixel reaches the board, not a control standing on it.
bool PressReachesBoard(test::RunningForm& window, QPoint boardPixel);

// Does what a pupil does to the real window, with real mouse and keyboard events, and after
// every action compares the window with what the actions so far must have left.
class PupilDriver {
 public:
  struct Tally {
    int actions = 0;  // nested ones included
    int nested = 0;   // done in a run's pause
    int runs = 0;
    int runsToTheEnd = 0;    // the others were stopped
    int stopsWithdrawn = 0;  // "自    動" pressed again after "ストップ" in a run
    int pausesServed = 0;    // pauses of runs in which the pupil could act
    int disabledClicks = 0;  // clicks on a button while it was disabled
    int drops = 0;           // releases that put a piece in a cell or threw it away
    int cancelledDrags = 0;
    // Actions done outside a run, and the seconds they took, by kind (a run's time holds
    // the actions in its pauses).
    std::array<int, 6> byKind{};
    std::array<double, 6> secondsByKind{};
  };

  PupilDriver(test::RunningForm& window, PupilSource& pupil, Journal& journal, Watchdog& watchdog);

  // Acts until the pupil is done; the first fault found, if any.
  std::optional<std::string> Run();
  const Tally& Counts() const { return tally_; }

 private:
  // A copy of everything a click could change, to show that a disabled button did nothing.
  struct Snapshot {
    std::vector<std::pair<std::string, double>> numbers;  // by name
    std::vector<std::string> texts;
    std::vector<std::uint32_t> images;
  };

  void Do(const PupilAction& action, bool inRun);
  void Click(const std::string& name, bool inRun);
  void Toggle(const std::string& name);
  void TypeSpeed(const std::string& text);
  void Drag(const PupilAction& action);
  void AutoRun(const PupilAction& run);
  // Called again and again by a zero-interval timer while a run is going on; acts once in
  // every pause of the run.
  void InPause();

  // Compares the window with what is expected; `context` says when, if not right after an
  // action.
  void Check(const std::string& context);
  void Fault(const std::string& what);
  Snapshot Take();

  test::RunningForm& window_;
  Form1& form_;
  PupilSource& pupil_;
  Journal& journal_;
  Watchdog& watchdog_;
  ExpectedWindow expected_;
  std::vector<double> paletteHome_;
  QTimer pauseTicker_;
  bool inRun_ = false;
  bool busy_ = false;
  double servedPx_ = 0;  // P's place when the pupil last acted in a pause
  std::string current_;  // the action being done, as the journal writes it
  std::optional<std::string> fault_;
  Tally tally_;
};

}  // namespace kansu::soak
