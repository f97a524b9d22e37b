#include "platform/qt/FocusRing.h"

#include <QApplication>
#include <QStyle>
#include <QVariant>
#include <QWidget>

namespace kansu {

namespace {

// Read by the buttons' style sheets as well (QPushButton[kansuRing="true"]).
constexpr const char* kRingProperty = "kansuRing";
// On the application, between the focus leaving a widget that was disabled while it held it
// and the focus coming to the widget Qt hands it on to: whether the ring was shown.
constexpr const char* kHandedOnProperty = "kansuRingHandedOn";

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
  // Qt hands the focus of a widget disabled while it holds it (自　動 as a run starts) to the
  // next one as Tab would: the ring goes with it only if the keyboard had put it there, and a
  // button clicked with the mouse passes on none.
  const QVariant handedOn = qApp->property(kHandedOnProperty);
  if (handedOn.isValid()) {
    qApp->setProperty(kHandedOnProperty, QVariant());
    if (reason == Qt::TabFocusReason) {
      SetRing(widget, handedOn.toBool());
      return;
    }
  }
  SetRing(widget, reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                      reason == Qt::ShortcutFocusReason);
}

void RingFocusOut(QWidget& widget, Qt::FocusReason reason) {
  if (AwayAndBack(reason)) return;
  qApp->setProperty(kHandedOnProperty, reason == Qt::TabFocusReason && !widget.isEnabled()
                                           ? QVariant(RingShown(widget))
                                           : QVariant());
  SetRing(widget, false);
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
