#pragma once

#include <QRect>

#include "board/DeviceGeometry.h"

namespace kansu {

// Qt's rectangles name their last pixel; the core's name the edge past it.
inline PixelRect ToPixelRect(const QRect& rect) {
  return {rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1};
}
inline QRect ToQRect(const PixelRect& rect) {
  return QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1));
}

// The widget's pixels at `zoom` that its pixels at 100 % `rect` may show on: one pixel more
// all round, as the painted controls' edges are smoothed across pixel edges.
inline QRect ZoomedRect(const QRect& rect, double zoom) {
  if (rect.isEmpty() || zoom == 1) return rect;
  const PixelRect cover = DeviceScale{zoom}.Cover(ToPixelRect(rect));
  return ToQRect({cover.left - 1, cover.top - 1, cover.right + 1, cover.bottom + 1});
}

// The device pixels that widget pixels `rect` touch at pixel ratio `ratio`.
inline PixelRect DevicePixelsOf(const QRect& rect, double ratio) {
  return DeviceScale{ratio}.Cover(ToPixelRect(rect));
}

}  // namespace kansu
