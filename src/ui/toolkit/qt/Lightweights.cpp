#include "ui/toolkit/qt/Lightweights.h"

#include <QFontMetrics>
#include <QImage>
#include <QStaticText>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <compare>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "ui/toolkit/LineControl.h"
#include "ui/toolkit/Pixels.h"
#include "ui/toolkit/qt/QtLook.h"

namespace kansu {

namespace {

// A label's font and the size of its caption never change, and both are asked for at every
// paint: made once for each kind of label.
const QFont& CachedFont(const FontSpec& wanted) {
  static std::map<std::pair<double, bool>, QFont> fonts;
  const auto key = std::make_pair(wanted.points, wanted.bold);
  auto found = fonts.find(key);
  if (found == fonts.end()) found = fonts.emplace(key, ControlFont(wanted)).first;
  return found->second;
}

// The caches of captions are keyed by the caption's text and font; a look-up (at every paint,
// for every label) compares the caption where it stands, with no copy of it.
template <typename Value>
using CaptionCache = std::map<std::tuple<std::string, double, bool>, Value, std::less<>>;

std::tuple<std::string_view, double, bool> CaptionKey(const Label::Design& look) {
  return {look.caption, look.font.points, look.font.bold};
}

QSize CaptionSize(const Label::Design& look) {
  static CaptionCache<QSize> sizes;
  auto found = sizes.find(CaptionKey(look));
  if (found == sizes.end()) {
    const QFontMetrics metrics(CachedFont(look.font));
    found =
        sizes
            .emplace(std::make_tuple(look.caption, look.font.points, look.font.bold),
                     QSize(metrics.horizontalAdvance(ToQString(look.caption)), metrics.height()))
            .first;
  }
  return found->second;
}

// The caption laid out once: shaping Japanese text is the dearest part of painting a label.
const QStaticText& CaptionText(const Label::Design& look) {
  static CaptionCache<QStaticText> texts;
  auto found = texts.find(CaptionKey(look));
  if (found == texts.end()) {
    QStaticText text(ToQString(look.caption));
    text.setTextFormat(Qt::PlainText);
    text.prepare(QTransform(), CachedFont(look.font));
    found = texts
                .emplace(std::make_tuple(look.caption, look.font.points, look.font.bold),
                         std::move(text))
                .first;
  }
  return found->second;
}

void PaintLabel(QPainter& painter, const Label& label, QPoint origin) {
  if (!label.Visible()) return;
  const Label::Design& look = label.Look();
  const QRect rect = LabelRect(label).translated(origin);
  if (!look.transparent) painter.fillRect(rect, ToQColor(look.backColour));
  painter.setFont(CachedFont(look.font));
  painter.setPen(ToQColor(look.foreColour));
  painter.drawStaticText(rect.topLeft(), CaptionText(look));
}

void StrokeLine(QPainter& painter, const LineControl::Design& look, QPoint from, QPoint to) {
  QPen pen(ToQColor(look.colour));
  pen.setWidth(std::max(look.width, 1));
  pen.setCapStyle(Qt::RoundCap);
  painter.setPen(pen);
  painter.drawLine(from, to);
}

// A line as Qt strokes it, kept as an image in the painter's pixels. Stroking a wide pen with
// round ends is the dearest part of repainting the board, and its rectangle's sides and base
// line are repainted at every step. The pen is not smoothed, so each pixel is wholly the
// line's colour or left alone, and a stroke moved by whole pixels covers the same pixels
// moved: the image laid in place gives exactly the stroke. Its pixels depend on the line's
// length and slope, its pen, the painter's scale and where in a pixel its first end falls.
struct StrokeKey {
  int dx, dy, width;
  Colour colour;
  double scaleX, scaleY, inPixelX, inPixelY;
  auto operator<=>(const StrokeKey&) const = default;
};

struct Stroke {
  QImage image;   // empty for a line too large to keep
  QPoint corner;  // of the image, from the pixel of the line's first end
};

// An image larger than this is stroked afresh each time (the palette's band, 120 pixels
// wide, is seldom repainted); all the images kept hold at most kKeptPixels (4 bytes each),
// enough for every line of the window at two zooms.
constexpr qsizetype kLargestStroke = 64 * 1024;
constexpr qsizetype kKeptPixels = 2 * 1024 * 1024;
constexpr int kBandRows = 64;

const Stroke& StrokeOf(const LineControl::Design& look, QPoint from, QPoint to,
                       const QTransform& world, QPointF start) {
  static std::map<StrokeKey, Stroke> strokes;
  static qsizetype keptPixels = 0;
  const QPointF pixel(std::floor(start.x()), std::floor(start.y()));
  const StrokeKey key{to.x() - from.x(),     to.y() - from.y(),    look.width,
                      look.colour,           world.m11(),          world.m22(),
                      start.x() - pixel.x(), start.y() - pixel.y()};
  auto found = strokes.find(key);
  if (found != strokes.end()) return found->second;
  const int reach = std::max(look.width, 1) / 2 + 1;
  const QRect bounds = world
                           .mapRect(QRectF(QPointF(from), QPointF(to))
                                        .normalized()
                                        .adjusted(-reach, -reach, reach, reach))
                           .toAlignedRect()
                           .adjusted(-1, -1, 1, 1);
  Stroke stroke{{}, bounds.topLeft() - pixel.toPoint()};
  const qsizetype pixels = static_cast<qsizetype>(bounds.width()) * bounds.height();
  if (pixels <= kLargestStroke) {
    if (keptPixels + pixels > kKeptPixels) {  // zoomed to and fro: start again
      strokes.clear();
      keptPixels = 0;
    }
    keptPixels += pixels;
    stroke.image = QImage(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    stroke.image.fill(Qt::transparent);
    QPainter onImage(&stroke.image);
    onImage.setWorldTransform(world * QTransform::fromTranslate(-bounds.left(), -bounds.top()));
    StrokeLine(onImage, look, from, to);
  }
  return strokes.emplace(key, std::move(stroke)).first->second;
}

void PaintLine(QPainter& painter, const LineControl& line, QPoint origin) {
  const QPoint from = QPoint(WholePixels(line.X1()), WholePixels(line.Y1())) + origin;
  const QPoint to = QPoint(WholePixels(line.X2()), WholePixels(line.Y2())) + origin;
  // Laid as an image where the painter's pixels are the device's (a screen of ratio 1) and
  // it only scales (the zoom).
  const QTransform world = painter.worldTransform();
  if (world.type() <= QTransform::TxScale && painter.device()->devicePixelRatio() == 1) {
    const QPointF start = world.map(QPointF(from));
    const Stroke& stroke = StrokeOf(line.Look(), from, to, world, start);
    if (!stroke.image.isNull()) {
      const QPoint pixel(static_cast<int>(std::floor(start.x())),
                         static_cast<int>(std::floor(start.y())));
      const bool transformed = world.type() != QTransform::TxNone;
      if (transformed) painter.setWorldTransform(QTransform());
      // In bands of a few rows: an image of many rows under a clip of several rectangles is
      // blended across Qt's thread pool, which costs more than the blend.
      const QPoint corner = pixel + stroke.corner;
      for (int top = 0; top < stroke.image.height(); top += kBandRows) {
        const int rows = std::min(kBandRows, stroke.image.height() - top);
        painter.drawImage(corner + QPoint(0, top), stroke.image,
                          QRect(0, top, stroke.image.width(), rows));
      }
      if (transformed) painter.setWorldTransform(world);
      return;
    }
  }
  StrokeLine(painter, line.Look(), from, to);
}

void PaintShape(QPainter& painter, const Shape& shape, QPoint origin) {
  painter.setPen(ToQColor(shape.Look().borderColour));
  painter.setBrush(ToQColor(shape.Look().fillColour));
  // The pen runs along the inside of the circle's box.
  painter.drawEllipse(ShapeCircleRect(shape).translated(origin).adjusted(0, 0, -1, -1));
  painter.setBrush(Qt::NoBrush);
}

}  // namespace

QRect LabelRect(const Label& label) {
  const Label::Design& look = label.Look();
  QSize size(WholePixels(look.rect.width), WholePixels(look.rect.height));
  if (look.autoSize) size = CaptionSize(look);
  return QRect(QPoint(WholePixels(label.Left()), WholePixels(label.Top())), size);
}

QRect ShapeCircleRect(const Shape& shape) {
  const PixelPlace circle = shape.Circle();
  return QRect(circle.left, circle.top, circle.width, circle.height);
}

QRect LightweightRect(const Control& control) {
  switch (control.Kind()) {
    case ControlKind::Label: {
      const auto& label = static_cast<const Label&>(control);
      return label.Visible() ? LabelRect(label) : QRect();
    }
    case ControlKind::Line: {
      const auto& line = static_cast<const LineControl&>(control);
      // The pen's round ends reach half its width past the end points.
      const int reach = std::max(line.Look().width, 1) / 2 + 1;
      return QRect(QPoint(WholePixels(std::min(line.X1(), line.X2())),
                          WholePixels(std::min(line.Y1(), line.Y2()))),
                   QPoint(WholePixels(std::max(line.X1(), line.X2())),
                          WholePixels(std::max(line.Y1(), line.Y2()))))
          .adjusted(-reach, -reach, reach, reach);
    }
    case ControlKind::Shape: return ShapeCircleRect(static_cast<const Shape&>(control));
    default: return QRect();
  }
}

QRegion LogicalArea(const QPainter& painter, const QPaintEvent& event) {
  const QTransform back = painter.transform().inverted();
  QRegion area;
  for (const QRect& rect : event.region()) area += back.mapRect(rect).adjusted(-1, -1, 1, 1);
  return area;
}

void PaintLightweights(QPainter& painter, const std::vector<Control*>& children, QPoint origin,
                       const QRegion& area) {
  painter.setRenderHint(QPainter::Antialiasing, false);
  // Created first means on top, so paint from the last one back.
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    const Control& child = **it;
    if (!area.intersects(LightweightRect(child).translated(origin))) continue;
    switch (child.Kind()) {
      case ControlKind::Label: PaintLabel(painter, static_cast<const Label&>(child), origin); break;
      case ControlKind::Line:
        PaintLine(painter, static_cast<const LineControl&>(child), origin);
        break;
      case ControlKind::Shape: PaintShape(painter, static_cast<const Shape&>(child), origin); break;
      default: break;
    }
  }
}

}  // namespace kansu
