#include "platform/qt/PaintedOverlay.h"

#include <QImage>
#include <QPaintEngine>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "platform/qt/DeviceRects.h"

namespace kansu {

namespace {

// The raster image Qt paints the widget into, when its pixels are 32-bit words laid out as the
// program's (0xAARRGGBB; every pixel the program shows is opaque, so the three formats below
// hold the same words) and the widget's device pixels fall on whole pixels of it.
struct Screen {
  uchar* bits = nullptr;
  qsizetype bytesPerLine = 0;
  PixelRect bounds;    // the image's pixels
  int dx = 0, dy = 0;  // where the widget's device pixel (0, 0) is in the image
  QRegion clip;        // the image's pixels the paint may change; empty when Qt sets none
};

std::optional<Screen> ScreenOf(QPainter& painter, double ratio) {
  QPaintEngine* engine = painter.paintEngine();
  if (!engine || engine->type() != QPaintEngine::Raster || painter.hasClipping()) return {};
  QPaintDevice* device = engine->paintDevice();
  if (!device || device->devType() != QInternal::Image) return {};
  const QImage& image = *static_cast<const QImage*>(device);
  const QImage::Format format = image.format();
  if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
      format != QImage::Format_ARGB32_Premultiplied) {
    return {};
  }
  // The widget's pixel (x, y) is at (ratio · x + dx, ratio · y + dy) of the image.
  const QTransform toImage = painter.deviceTransform();
  const double dx = std::round(toImage.dx()), dy = std::round(toImage.dy());
  if (toImage.type() > QTransform::TxScale || std::abs(toImage.m11() - ratio) > 1e-9 ||
      std::abs(toImage.m22() - ratio) > 1e-9 || std::abs(toImage.dx() - dx) > 1e-9 ||
      std::abs(toImage.dy() - dy) > 1e-9) {
    return {};
  }
  Screen screen;
  // The engine draws into these very bytes (it detached the image when it began): written
  // without detaching it again.
  screen.bits = const_cast<uchar*>(image.constBits());
  screen.bytesPerLine = image.bytesPerLine();
  screen.bounds = {0, 0, image.width(), image.height()};
  screen.dx = static_cast<int>(dx);
  screen.dy = static_cast<int>(dy);
  screen.clip = engine->systemClip();
  return screen;
}

// Copies the rows of `rect` (device pixels of the widget) from `from`, its top-left pixel,
// `stride` pixels to a row, into the screen within its clip.
void Put(const Screen& screen, const PixelImage::Pixel* from, int stride, const PixelRect& rect) {
  const PixelRect at = PixelRect{rect.left + screen.dx, rect.top + screen.dy,
                                 rect.right + screen.dx, rect.bottom + screen.dy}
                           .Intersected(screen.bounds);
  const auto rows = [&](const PixelRect& into) {
    if (into.Empty()) return;
    const std::size_t bytes =
        static_cast<std::size_t>(into.right - into.left) * sizeof(PixelImage::Pixel);
    for (int y = into.top; y < into.bottom; ++y) {
      std::memcpy(screen.bits + y * screen.bytesPerLine +
                      static_cast<qsizetype>(into.left) * sizeof(PixelImage::Pixel),
                  from + static_cast<std::ptrdiff_t>(y - screen.dy - rect.top) * stride +
                      (into.left - screen.dx - rect.left),
                  bytes);
    }
  };
  if (screen.clip.isEmpty()) {
    rows(at);
    return;
  }
  for (const QRect& clip : screen.clip) rows(at.Intersected(ToPixelRect(clip)));
}

// The screen's pixels under `rect` (device pixels of the widget) as an image drawn into in
// place, when every one of them lies within the paint's clip (so drawing there changes nothing
// Qt did not ask for); else an empty image.
PixelImage InPlaceOn(const Screen& screen, const PixelRect& rect) {
  const PixelRect at{rect.left + screen.dx, rect.top + screen.dy, rect.right + screen.dx,
                     rect.bottom + screen.dy};
  const auto inside = [&at](const PixelRect& area) {
    return at.left >= area.left && at.top >= area.top && at.right <= area.right &&
           at.bottom <= area.bottom;
  };
  bool drawable = inside(screen.bounds);
  if (drawable && !screen.clip.isEmpty()) {
    drawable = std::any_of(screen.clip.begin(), screen.clip.end(),
                           [&](const QRect& clip) { return inside(ToPixelRect(clip)); });
  }
  if (!drawable || screen.bytesPerLine % sizeof(PixelImage::Pixel) != 0) {
    return PixelImage::Over(nullptr, 0, 0, 0);
  }
  return PixelImage::Over(
      reinterpret_cast<PixelImage::Pixel*>(screen.bits + at.top * screen.bytesPerLine) + at.left,
      at.right - at.left, at.bottom - at.top,
      static_cast<int>(screen.bytesPerLine / static_cast<qsizetype>(sizeof(PixelImage::Pixel))));
}

}  // namespace

void PaintedOverlay::DrawBands(const PixelRect& part, const Draw& draw, const InPlace& inPlace,
                               const std::function<void(const PixelRect& band)>& show) {
  for (int top = part.top; top < part.bottom; top += kBandRows) {
    const PixelRect band{part.left, top, part.right, std::min(top + kBandRows, part.bottom)};
    if (band.Empty()) break;
    // Drawn in place, the band's pixels are not copied again: the screen's are the one copy.
    PixelImage onScreen = inPlace ? inPlace(band) : PixelImage::Over(nullptr, 0, 0, 0);
    if (onScreen.Width() > 0) {
      draw(onScreen, band.left, band.top);
      if (watch_) watch_(onScreen, band.left, band.top);
      continue;
    }
    band_.Reshape(band.right - band.left, band.bottom - band.top);
    draw(band_, band.left, band.top);
    show(band);
    if (watch_) watch_(band_, band.left, band.top);
  }
}

void PaintedOverlay::Paint(QWidget& widget, QPainter& painter, const QRegion& region,
                           const Draw& draw) {
  const double ratio = widget.devicePixelRatioF();
  const PixelRect all = DevicePixelsOf(widget.rect(), ratio);
  const std::optional<Screen> screen = ScreenOf(painter, ratio);
  if (!screen) painter.setWorldTransform(QTransform());
  const auto show = [&](const PixelRect& band) {
    if (screen) {
      Put(*screen, band_.Data(), band_.Width(), band);
      return;
    }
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
  };
  InPlace inPlace;
  if (screen) inPlace = [&](const PixelRect& band) { return InPlaceOn(*screen, band); };
  for (const QRect& rect : region) {
    // The device pixels the rectangle touches: drawn again whole, shown whole.
    DrawBands(DevicePixelsOf(rect, ratio).Intersected(all), draw, inPlace, show);
  }
}

}  // namespace kansu
