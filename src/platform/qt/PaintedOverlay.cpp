#include "platform/qt/PaintedOverlay.h"

#include <QImage>
#include <QWidget>
#include <algorithm>

#include "platform/qt/DeviceRects.h"

namespace kansu {

void PaintedOverlay::Paint(QWidget& widget, QPainter& painter, const QRegion& region,
                           const Draw& draw) {
  const double ratio = widget.devicePixelRatioF();
  const PixelRect all = DevicePixelsOf(widget.rect(), ratio);
  painter.setWorldTransform(QTransform());
  for (const QRect& rect : region) {
    // The device pixels the rectangle touches: drawn again whole, shown whole.
    const PixelRect part = DevicePixelsOf(rect, ratio).Intersected(all);
    for (int top = part.top; top < part.bottom; top += kBandRows) {
      const PixelRect band{part.left, top, part.right, std::min(top + kBandRows, part.bottom)};
      if (band.Empty()) break;
      band_.Reshape(band.right - band.left, band.bottom - band.top);
      draw(band_, band.left, band.top);
      // Over the band's own memory, writable: an image over read-only memory would copy it
      // whole when given its pixel ratio.
      QImage shown(reinterpret_cast<uchar*>(band_.MutableData()), band_.Width(), band_.Height(),
                   band_.BytesPerLine(), QImage::Format_RGB32);
      shown.setDevicePixelRatio(ratio);
      // One pixel of the image to one of the screen: the painter's own pixel ratio undoes the
      // image's, so Qt copies the rows. Clipped to the one band: under the paint event's clip
      // of several rectangles, Qt blends the copy span by span across its thread pool and
      // waits for it, which the step's benchmark shows costing more than the copy itself.
      const QPointF at(band.left / ratio, band.top / ratio);
      painter.setClipRect(QRectF(at, QSizeF(band_.Width() / ratio, band_.Height() / ratio)),
                          Qt::ReplaceClip);
      painter.drawImage(at, shown, QRectF(0, 0, band_.Width(), band_.Height()));
      if (watch_) watch_(band_, band.left, band.top);
    }
  }
}

}  // namespace kansu
