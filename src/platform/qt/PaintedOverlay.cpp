#include "platform/qt/PaintedOverlay.h"

#include <QImage>
#include <QWidget>
#include <cstring>

#include "platform/qt/DeviceRects.h"

namespace kansu {

void PaintedOverlay::Paint(QWidget& widget, QPainter& painter, const QRegion& region,
                           const Draw& draw) {
  const double ratio = widget.devicePixelRatioF();
  const PixelRect all = DevicePixelsOf(widget.rect(), ratio);
  const int width = all.right;
  const int height = all.bottom;
  if (image_.Width() != width || image_.Height() != height) {
    image_ = PixelImage(width, height, 0xFFFFFF);
  }
  QImage shown(reinterpret_cast<const uchar*>(image_.Data()), image_.Width(), image_.Height(),
               image_.BytesPerLine(), QImage::Format_RGB32);
  shown.setDevicePixelRatio(ratio);
  painter.setWorldTransform(QTransform());
  for (const QRect& rect : region) {
    // The device pixels the rectangle touches: drawn again whole, shown whole.
    const PixelRect part = DevicePixelsOf(rect, ratio).Intersected(image_.Bounds());
    if (part.Empty()) continue;
    if (part_.Width() != part.right - part.left || part_.Height() != part.bottom - part.top) {
      part_ = PixelImage(part.right - part.left, part.bottom - part.top, 0xFFFFFF);
    }
    PixelImage& drawn = part_;
    draw(drawn, part.left, part.top);
    const std::size_t bytes = static_cast<std::size_t>(drawn.Width()) * sizeof(PixelImage::Pixel);
    for (int y = 0; y < drawn.Height(); ++y) {
      std::memcpy(image_.MutableData() + static_cast<std::size_t>(part.top + y) * image_.Width() +
                      part.left,
                  drawn.Data() + static_cast<std::size_t>(y) * drawn.Width(), bytes);
    }
    // One pixel of the image to one of the screen: the painter's own pixel ratio undoes the
    // image's, so Qt copies the rows. Clipped to the one rectangle: under the paint event's
    // clip of several, Qt blends the copy span by span across its thread pool and waits for
    // it, which the step's benchmark shows costing more than the copy itself.
    const QRectF logical(part.left / ratio, part.top / ratio, drawn.Width() / ratio,
                         drawn.Height() / ratio);
    painter.setClipRect(logical, Qt::ReplaceClip);
    painter.drawImage(QPointF(part.left / ratio, part.top / ratio), shown,
                      QRectF(part.left, part.top, drawn.Width(), drawn.Height()));
  }
}

}  // namespace kansu
