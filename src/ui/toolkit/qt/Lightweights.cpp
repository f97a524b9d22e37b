#include "ui/toolkit/qt/Lightweights.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>

#include "model/Int16.h"
#include "ui/toolkit/LineControl.h"
#include "ui/toolkit/qt/QtLook.h"

namespace kansu {

namespace {

int Whole(double pixels) { return static_cast<int>(RoundHalfEven(pixels)); }

void PaintLabel(QPainter& painter, const Label& label, QPoint origin) {
  if (!label.Visible()) return;
  const Label::Design& look = label.Look();
  const QRect rect = LabelRect(label).translated(origin);
  if (!look.transparent) painter.fillRect(rect, ToQColor(look.backColour));
  painter.setFont(ControlFont(look.font));
  painter.setPen(ToQColor(look.foreColour));
  painter.drawText(rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                   ToQString(look.caption));
}

void PaintLine(QPainter& painter, const LineControl& line, QPoint origin) {
  const LineControl::Design& look = line.Look();
  QPen pen(ToQColor(look.colour));
  pen.setWidth(std::max(look.width, 1));
  pen.setCapStyle(Qt::RoundCap);
  painter.setPen(pen);
  painter.drawLine(QPoint(Whole(look.x1), Whole(look.y1)) + origin,
                   QPoint(Whole(look.x2), Whole(look.y2)) + origin);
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
  QSize size(Whole(look.rect.width), Whole(look.rect.height));
  if (look.autoSize) {
    const QFontMetrics metrics(ControlFont(look.font));
    size = QSize(metrics.horizontalAdvance(ToQString(look.caption)), metrics.height());
  }
  return QRect(QPoint(Whole(label.Left()), Whole(label.Top())), size);
}

QRect ShapeCircleRect(const Shape& shape) {
  const ControlRect& box = shape.Look().rect;
  const int width = Whole(box.width);
  const int height = Whole(box.height);
  const int diameter = std::min(width, height);
  return QRect(Whole(shape.Left()) + (width - diameter) / 2,
               Whole(shape.Top()) + (height - diameter) / 2, diameter, diameter);
}

void PaintLightweights(QPainter& painter, const std::vector<Control*>& children, QPoint origin) {
  painter.setRenderHint(QPainter::Antialiasing, false);
  // Created first means on top, so paint from the last one back.
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    const Control& child = **it;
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
