#pragma once

#include <QObject>
#include <QSize>
#include <functional>

class QWidget;

namespace kansu {

// The zoom of the whole window for a classroom projector: Ctrl + '+', Ctrl + '-', Ctrl + 0 and
// Ctrl + wheel step it through 100, 125, 150, 200, 250 and 300 %. It is remembered for the next
// start (QSettings, where the application names its organisation; without one, as in the
// benchmarks, nothing is read or written), and a step is taken only when the window still
// fits the screen's available area at it.
class WindowZoom : public QObject {
 public:
  // `window` is the top-level widget whose keys and wheel turns are watched; `apply` is called
  // with each new zoom (1 = 100 %); `clientAtOne` gives the window's client size at 100 %.
  WindowZoom(QWidget& window, std::function<QSize()> clientAtOne,
             std::function<void(double)> apply);

  // The zoom in percent.
  int Percent() const { return percent_; }
  // Steps up (+1), down (−1) or back to 100 % (0).
  void Step(int direction);
  // Takes the remembered zoom, or the largest step below it that fits the screen.
  void Restore();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool Fits(int percent) const;
  void Set(int percent);

  QWidget& window_;
  std::function<QSize()> clientAtOne_;
  std::function<void(double)> apply_;
  int percent_ = 100;
};

}  // namespace kansu
