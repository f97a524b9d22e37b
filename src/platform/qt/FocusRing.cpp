#include "platform/qt/FocusRing.h"

#include <QApplication>
#include <QStyle>
#include <QVariant>
#include <QWidget>

namespace kansu {

namespace {

// Read by the buttons' style sheets as well (QPushButton[kansuRing="true"]).
constexpr const char* kRingProperty = "kansuRing";

void SetRing(QWidget& widget, bool shown) {
  if (RingShown(widget) == shown) return;
  widget.setProperty(kRingProperty, shown);
  if (!widget.styleSheet().isEmpty()) {
    // A style sheet reads a property again only when the widget is polished anew.
    widget.style()->unpolish(&widget);
    widget.style()->polish(&widget);
  }
  widget.update();
}

// The window losing the focus to another window, or to a pop-up of its own, and getting it back.
bool AwayAndBack(Qt::FocusReason reason) {
  return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

}  // namespace

bool RingShown(const QWidget& widget) { return widget.property(kRingProperty).toBool(); }

void RingFocusIn(QWidget& widget, Qt::FocusReason reason) {
  if (AwayAndBack(reason)) return;
  SetRing(widget, reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                      reason == Qt::ShortcutFocusReason);
}

void RingFocusOut(QWidget& widget, Qt::FocusReason reason) {
  if (!AwayAndBack(reason)) SetRing(widget, false);
}

void RingForKeyboard() {
  QWidget* focused = QApplication::focusWidget();
  // The combo box's field has the focus on behalf of the box, which draws the ring.
  while (focused && focused->focusProxy()) focused = focused->focusProxy();
  if (focused && focused->parentWidget() && focused->parentWidget()->focusProxy() == focused) {
    focused = focused->parentWidget();
  }
  if (focused) SetRing(*focused, true);
}

}  // namespace kansu
