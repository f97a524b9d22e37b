#pragma once

#include <QProxyStyle>

class QWidget;

namespace kansu {

// The window's zoom as each widget knows it (1 = 100 %), for what the style draws at a size of
// its own rather than the control's: the check box's box, the combo box's arrow, the focus
// ring, a border's width.
void SetWidgetZoom(QWidget& widget, double zoom);
double WidgetZoom(const QWidget* widget);

// A pixel size at the widget's zoom, rounded, never below one pixel.
int ZoomedPixels(int pixels, double zoom);

// The application's style (Fusion beneath) with the check box's indicator and the combo box's
// arrow grown with the zoom of the widget it is drawn for, so that at 200 % the box, its tick
// and the arrow are twice the size, as the caption beside them is. At 100 % every metric is the
// style's own.
//
// It also lays the text box's frame from the pictures of the window's FrameCache, where the
// text box widget has one (see FrameCache.h).
class ZoomedStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

}  // namespace kansu
