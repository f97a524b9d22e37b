#pragma once

#include <QWidget>
#include <map>
#include <memory>
#include <vector>

#include "toolkit/EventLoop.h"
#include "toolkit/ObserverLink.h"
#include "toolkit/Window.h"
#include "platform/qt/PaintedOverlay.h"

namespace kansu {

// The top-level window: its caption, its background, its client size from the outer size in
// twips, and the labels placed directly on it, drawn by the program's own routine into one
// image at the device scale (see PaintedOverlay). Closing it ends the program, as "終了" does.
class FormWidget : public QWidget {
 public:
  FormWidget(Window& window, EventLoop& loop);

  // The window's zoom (1 = 100 %): its client size and the labels painted on it.
  void SetZoom(double zoom);
  double Zoom() const { return zoom_; }

  // See PaintedOverlay::SetWatch.
  void WatchPainted(PaintedOverlay::Watch watch) { overlay_.SetWatch(std::move(watch)); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void ApplySize();
  // Moves the window, about to take `size`, so that it stays within the screen's free area.
  void KeepOnScreen(QSize size);

  // Where a label of the window may paint now, in the window's pixels at 100 %.
  QRect PlaceOf(const Control& child) const;
  // A rectangle of the window's pixels at 100 % as the pixels at the zoom that cover it.
  QRect Zoomed(const QRect& rect) const;

  Window& window_;
  EventLoop& loop_;
  double zoom_ = 1;
  std::vector<std::unique_ptr<ObserverLink>> links_;
  std::map<const Control*, QRect> painted_;  // where each label was last shown
  PaintedOverlay overlay_;
};

}  // namespace kansu
