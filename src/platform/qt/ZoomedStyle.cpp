#include "platform/qt/ZoomedStyle.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QStyleOption>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "platform/qt/FrameCache.h"

namespace kansu {

namespace {

constexpr const char* kZoomProperty = "kansuZoom";

// The side of the square the style draws the speed box's arrow in at 100 %, where its narrow
// drop-down part leaves it only so much room, in pixels.
constexpr int kComboArrowAtOne = 5;

}  // namespace

void SetWidgetZoom(QWidget& widget, double zoom) { widget.setProperty(kZoomProperty, zoom); }

double WidgetZoom(const QWidget* widget) {
  if (!widget) return 1;
  const QVariant zoom = widget->property(kZoomProperty);
  return zoom.isValid() ? zoom.toDouble() : 1;
}

int ZoomedPixels(int pixels, double zoom) {
  if (zoom == 1) return pixels;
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

void ZoomedStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const {
  const double zoom = WidgetZoom(widget);
  if (element == PE_IndicatorArrowDown && option && zoom != 1 &&
      qobject_cast<const QComboBox*>(widget)) {
    // The arrow as the style draws it at 100 %, grown with the zoom: in a square that many
    // times its own, with the dots per inch the style sizes it by grown too, so that the
    // style's own largest arrow does not hold it back and it is drawn as sharp as ever.
    QImage zoomedDots(1, 1, QImage::Format_RGB32);
    const int dotsPerMetre = static_cast<int>(std::lround(96 * zoom / 0.0254));
    zoomedDots.setDotsPerMeterX(dotsPerMetre);
    zoomedDots.setDotsPerMeterY(dotsPerMetre);
    QStyleOption grown(*option);
    grown.fontMetrics = QFontMetrics(widget->font(), &zoomedDots);
    const int side = ZoomedPixels(kComboArrowAtOne, zoom);
    grown.rect = QRect(0, 0, side, side);
    grown.rect.moveCenter(option->rect.center());
    QProxyStyle::drawPrimitive(element, &grown, painter, widget);
    return;
  }
  const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
  // Laid as a picture only where the painter's pixels are the picture's (no zoom, no pixel
  // ratio), so that its smoothed edges come out as the style draws them.
  if (element != PE_PanelLineEdit || !frame || !painter ||
      painter->deviceTransform().type() > QTransform::TxTranslate ||
      painter->device()->devicePixelRatio() != 1) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  FrameCache* cache = FrameCacheOf(widget);
  if (!cache) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  cache->Paint(*painter, *frame, [&](QPainter& onPanel, const QStyleOptionFrame& atOrigin) {
    QProxyStyle::drawPrimitive(element, &atOrigin, &onPanel, widget);
  });
}

}  // namespace kansu
