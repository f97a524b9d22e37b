/*
 * Zooms a window in fixed steps from Ctrl with the keyboard or the wheel. The application-wide
 * filter turns an event into a direction, the step next to the current one is chosen, and the
 * result goes to the callback and, where settings are kept, to storage. Enlarging and restoring
 * are limited by the free area of the screen.
 */
#include "ui/toolkit/qt/WindowZoom.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QSettings>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

namespace kansu {

namespace {

constexpr std::array<int, 6> kSteps{100, 125, 150, 200, 250, 300};
constexpr const char* kSettingsKey = "window/zoom";

// QSettings needs an organization name to know where to store values; with none set, the zoom is
// neither read nor written.
bool Remembers() { return !QCoreApplication::organizationName().isEmpty(); }

}  // namespace

WindowZoom::WindowZoom(QWidget& window, std::function<QSize()> clientAtOne,
                       std::function<void(double)> apply)
    : QObject(&window),
      window_(window),
      clientAtOne_(std::move(clientAtOne)),
      apply_(std::move(apply)) {
  // The keys and the wheel go to whichever control has the focus or lies under the mouse;
  // the application's filter sees them first, for every control of the window.
  qApp->installEventFilter(this);
}

// Sizes are rounded up so that a part pixel counts as a whole one: a client 801 pixels wide at 125
// % needs 1002. Filling the free area exactly still fits.
bool WindowZoom::Fits(int percent) const {
  const QScreen* screen = window_.screen();
  if (!screen) return true;
  const QSize client = clientAtOne_();
  // The frame the window manager adds, as far as it is known once the window is shown.
  const QSize frame = window_.isVisible()
                          ? window_.frameGeometry().size() - window_.geometry().size()
                          : QSize(0, 0);
  const QSize zoomed(static_cast<int>(std::ceil(client.width() * percent / 100.0)),
                     static_cast<int>(std::ceil(client.height() * percent / 100.0)));
  const QSize available = screen->availableGeometry().size();
  return zoomed.width() + frame.width() <= available.width() &&
         zoomed.height() + frame.height() <= available.height();
}

void WindowZoom::Set(int percent) {
  if (percent == percent_) return;
  percent_ = percent;
  apply_(percent / 100.0);
  if (Remembers()) QSettings().setValue(kSettingsKey, percent);
}

// At 100 a step down does nothing, and at 300 a step up does nothing. Only enlarging asks whether
// the result fits.
void WindowZoom::Step(int direction) {
  const auto at = std::find(kSteps.begin(), kSteps.end(), percent_);
  const auto index = std::distance(kSteps.begin(), at);
  if (direction == 0) {
    Set(100);
  } else if (direction < 0 && index > 0) {
    Set(kSteps[index - 1]);
  } else if (direction > 0 && index + 1 < static_cast<long>(kSteps.size()) &&
             Fits(kSteps[index + 1])) {
    Set(kSteps[index + 1]);
  }
}

void WindowZoom::Restore() {
  if (!Remembers()) return;
  const int remembered = QSettings().value(kSettingsKey, 100).toInt();
  int chosen = 100;
  // The steps ascend, so the last match is the largest allowed: a remembered 180 gives 150 if that
  // fits. A value that is no number reads as 0 and leaves 100.
  for (const int step : kSteps) {
    if (step <= remembered && Fits(step)) chosen = step;
  }
  Set(chosen);
}

bool WindowZoom::eventFilter(QObject* watched, QEvent* event) {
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
    // One wheel event moves one step, however large its delta. A purely sideways turn changes
    // nothing but is still consumed.
    const int delta = wheel->angleDelta().y();
    if (delta != 0) Step(delta > 0 ? 1 : -1);
    return true;
  }
  return false;
}

}  // namespace kansu
