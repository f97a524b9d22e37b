#include "platform/qt/WindowZoom.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/qt/ScreenRoom.h"

namespace kansu {

WindowZoom::WindowZoom(QWidget& window, std::function<QSize()> largestAtOne,
                       std::function<void(double)> apply)
    : QObject(&window),
      window_(window),
      largestAtOne_(std::move(largestAtOne)),
      apply_(std::move(apply)),
      setting_(ZoomSetting::OfApplication()) {
  // The keys and the wheel go to whichever control has the focus or lies under the mouse;
  // the application's filter sees them first, for every control of the window.
  qApp->installEventFilter(this);
}

bool WindowZoom::Fits(int percent) const {
  const std::optional<QRect> room = RoomOnScreen(window_.screen());
  if (!room) return true;
  const QSize client = largestAtOne_();
  // The frame the window manager adds, as far as it is known (once the window is shown).
  const QSize frame = window_.isVisible()
                          ? window_.frameGeometry().size() - window_.geometry().size()
                          : QSize(0, 0);
  const QSize zoomed(static_cast<int>(std::ceil(client.width() * percent / 100.0)),
                     static_cast<int>(std::ceil(client.height() * percent / 100.0)));
  const QSize available = room->size();
  return zoomed.width() + frame.width() <= available.width() &&
         zoomed.height() + frame.height() <= available.height();
}

int WindowZoom::Fitting(int asked) const {
  int chosen = kSteps.front();
  for (const int step : kSteps) {
    if (step <= asked && Fits(step)) chosen = step;
  }
  return chosen;
}

void WindowZoom::Apply(int percent) {
  if (percent == percent_) return;
  percent_ = percent;
  apply_(percent / 100.0);
}

void WindowZoom::Ask(int percent, bool remember) {
  asked_ = percent;
  Apply(Fitting(percent));
  if (remember) setting_.Write(percent);
}

void WindowZoom::Step(int direction) {
  const auto at = std::find(kSteps.begin(), kSteps.end(), percent_);
  const auto index = std::distance(kSteps.begin(), at);
  if (direction == 0) {
    Ask(100, true);
  } else if (direction < 0 && index > 0) {
    Ask(kSteps[index - 1], true);
  } else if (direction > 0 && index + 1 < static_cast<long>(kSteps.size()) &&
             Fits(kSteps[index + 1])) {
    Ask(kSteps[index + 1], true);
  }
}

void WindowZoom::Restore() { Ask(setting_.Read().value_or(100), false); }

void WindowZoom::Refit() { Apply(Fitting(asked_)); }

bool WindowZoom::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_ && (event->type() == QEvent::Show || event->type() == QEvent::Move)) {
    // The frame is known once the window manager has framed the window, which it tells with
    // a move; a move to another screen, or a change of that screen's free area, is told
    // by the window's screen.
    if (!watchingScreen_ && window_.windowHandle()) {
      watchingScreen_ = true;
      connect(window_.windowHandle(), &QWindow::screenChanged, this, [this](QScreen* screen) {
        Refit();
        if (screen) {
          connect(screen, &QScreen::availableGeometryChanged, this, &WindowZoom::Refit,
                  Qt::UniqueConnection);
        }
      });
      if (QScreen* screen = window_.screen()) {
        connect(screen, &QScreen::availableGeometryChanged, this, &WindowZoom::Refit,
                Qt::UniqueConnection);
      }
    }
    Refit();
    return false;
  }
  const auto ours = [&] {
    auto* widget = qobject_cast<QWidget*>(watched);
    return widget && widget->window() == &window_;
  };
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (!(key->modifiers() & Qt::ControlModifier) || !ours()) return false;
    int direction = 2;  // none
    switch (key->key()) {
      case Qt::Key_Plus:
      case Qt::Key_Equal: direction = 1; break;
      case Qt::Key_Minus:
      case Qt::Key_Underscore: direction = -1; break;
      case Qt::Key_0: direction = 0; break;
      default: return false;
    }
    Step(direction);
    return true;
  }
  if (event->type() == QEvent::Wheel) {
    auto* wheel = static_cast<QWheelEvent*>(event);
    if (!(wheel->modifiers() & Qt::ControlModifier) || !ours()) return false;
    const int delta = wheel->angleDelta().y();
    if (delta != 0) Step(delta > 0 ? 1 : -1);
    return true;
  }
  return false;
}

}  // namespace kansu
