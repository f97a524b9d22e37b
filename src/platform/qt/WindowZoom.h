#pragma once

#include <QObject>
#include <QSize>
#include <array>
#include <functional>

#include "platform/qt/ZoomSetting.h"

class QWidget;

namespace kansu {

// The zoom of the whole window for a classroom projector or a small screen: Ctrl + '+',
// Ctrl + '-', Ctrl + 0 and Ctrl + wheel step it through 75, 90, 100, 125, 150, 200, 250 and
// 300 %. One rule chooses it, at the start, at each step and whenever the screen or the
// window's frame changes: the largest step, no larger than the one asked for, at which the
// window in its largest form (every box in view) fits the screen's available area with its
// frame; so a step that would not fit is refused, ticking a box never pushes the window off the
// screen, and what was chosen comes back at the next start on the same screen. The zoom asked
// for is remembered (ZoomSetting).
class WindowZoom : public QObject {
 public:
  static constexpr std::array<int, 8> kSteps{75, 90, 100, 125, 150, 200, 250, 300};

  // `window` is the top-level widget whose keys and wheel turns are watched; `apply` is called
  // with each new zoom (1 = 100 %); `largestAtOne` gives the window's largest client size at
  // 100 %.
  WindowZoom(QWidget& window, std::function<QSize()> largestAtOne,
             std::function<void(double)> apply);

  // The zoom in percent.
  int Percent() const { return percent_; }
  // Steps up (+1), down (−1) or back to 100 % (0).
  void Step(int direction);
  // Takes the remembered zoom by the rule above (100 % asked for when none is remembered).
  void Restore();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool Fits(int percent) const;
  // The largest step up to `asked` that fits; the smallest step when none does.
  int Fitting(int asked) const;
  // Asks for a step, takes what fits and, when the pupil chose it, remembers it.
  void Ask(int percent, bool remember);
  void Apply(int percent);
  // Takes the rule's step again after a change of the screen or of the frame.
  void Refit();

  QWidget& window_;
  std::function<QSize()> largestAtOne_;
  std::function<void(double)> apply_;
  ZoomSetting setting_;
  int percent_ = 100;
  int asked_ = 100;
  bool watchingScreen_ = false;
};

}  // namespace kansu
