#include "ui/toolkit/qt/FocusRing.h"

#include <QApplication>
#include <QStyle>
#include <QVariant>
#include <QWidget>

#include "ui/toolkit/PaintedParts.h"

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

void DrawFocusRing(PixelImage& part, int left, int top, const QRect& ring, double scale) {
  const auto fill = [&](int x, int y, int w, int h, Colour colour) {
    part.FillRect({DeviceEdge(x, scale) - left, DeviceEdge(y, scale) - top,
                   DeviceEdge(x + w, scale) - left, DeviceEdge(y + h, scale) - top},
                  PixelImage::ToPixel(colour));
  };
  const auto band = [&](const QRect& outer, Colour colour) {
    const QRect inner = outer.adjusted(kRingBand, kRingBand, -kRingBand, -kRingBand);
    fill(outer.left(), outer.top(), outer.width(), kRingBand, colour);
    fill(outer.left(), inner.bottom() + 1, outer.width(), kRingBand, colour);
    fill(outer.left(), inner.top(), kRingBand, inner.height(), colour);
    fill(inner.right() + 1, inner.top(), kRingBand, inner.height(), colour);
  };
  band(ring, 0x000000);
  band(ring.adjusted(kRingBand, kRingBand, -kRingBand, -kRingBand), 0xFFFFFF);
}

}  // namespace kansu
