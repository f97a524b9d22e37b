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

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void ApplySize();

  Window& window_;
  EventLoop& loop_;
  std::vector<std::unique_ptr<ObserverLink>> links_;
};

}  // namespace kansu
