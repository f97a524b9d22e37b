/*
 * Enlarges a check box's indicator and label gap by the zoom stored on the widget itself, which
 * pixelMetric reads back at each query.
 */
#include "ui/toolkit/qt/ZoomedStyle.h"

#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace kansu {

namespace {

constexpr const char* kZoomProperty = "kansuZoom";

}  // namespace

void SetWidgetZoom(QWidget& widget, double zoom) { widget.setProperty(kZoomProperty, zoom); }

double WidgetZoom(const QWidget* widget) {
  if (!widget) return 1;
  const QVariant zoom = widget->property(kZoomProperty);
  // A widget that was never given a zoom counts as unzoomed.
  return zoom.isValid() ? zoom.toDouble() : 1;
}

int ZoomedPixels(int pixels, double zoom) {
  if (zoom == 1) return pixels;
  // Rounds to the nearest pixel (13 at 1.25 is 16.25, so 16); below 1 becomes 1, even a designed
  // 0.
  return std::max(1, static_cast<int>(std::lround(pixels * zoom)));
}

int ZoomedStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                             const QWidget* widget) const {
  const int designed = QProxyStyle::pixelMetric(metric, option, widget);
  switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_CheckBoxLabelSpacing: return ZoomedPixels(designed, WidgetZoom(widget));
    default: return designed;
  }
}

}  // namespace kansu
