#pragma once

#include <QWidget>
#include <memory>
#include <vector>

#include "ui/toolkit/EventLoop.h"
#include "ui/toolkit/ObserverLink.h"
#include "ui/toolkit/Window.h"

namespace kansu {

// The top-level window: its caption, its background, its client size from the outer size in
// twips, and the labels placed directly on it. Closing it ends the program, as "終了" does.
class FormWidget : public QWidget {
 public:
  FormWidget(Window& window, EventLoop& loop);

  // The window's zoom (1 = 100 %): its client size and the labels painted on it.
  void SetZoom(double zoom);
  double Zoom() const { return zoom_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void ApplySize();
  // Moves the window, about to take `size`, so that it stays within the screen's free area.
  void KeepOnScreen(QSize size);

  Window& window_;
  EventLoop& loop_;
  double zoom_ = 1;
  std::vector<std::unique_ptr<ObserverLink>> links_;
};

}  // namespace kansu
