/*
 * Turns a page's items, measured in millimetres, into QPainter calls in device pixels. Items are
 * painted in list order, so a later one covers an earlier one where they overlap.
 */
#include "platform/qt/PagePainter.h"

#include <QFont>
#include <QPen>
#include <type_traits>
#include <variant>

#include "toolkit/Control.h"
#include "platform/qt/QtLook.h"

namespace kansu {

QImage ToQImage(const PixelImage& image) {
  // QImage built on a pointer only borrows the memory; the deep copy lets the result outlive
  // `image`.
  return QImage(reinterpret_cast<const uchar*>(image.Data()), image.Width(), image.Height(),
                image.BytesPerLine(), QImage::Format_RGB32)
      .copy();
}

void PaintPage(QPainter& painter, const Page& page, double dotsPerMm) {
  painter.save();
  // A picture written as JPEG would blur the figure's lines; text and lines are vectors.
  painter.setRenderHint(QPainter::LosslessImageRendering);
  painter.setRenderHint(QPainter::Antialiasing);
  for (const PageItem& item : page.items) {
    std::visit(
        [&](const auto& it) {
          using Item = std::decay_t<decltype(it)>;
          if constexpr (std::is_same_v<Item, PageText>) {
            // An em of 12.7 mm gives 36 points. Qt scales points by the device's own resolution,
            // so `dotsPerMm` must agree with it or text and positions drift apart.
            QFont font(QString::fromUtf8(kFontFamily));
            // The em in points at the printer's own resolution.
            font.setPointSizeF(it.em / 25.4 * 72);
            font.setBold(it.bold);
            painter.setFont(font);
            painter.setPen(ToQColor(it.colour));
            painter.drawText(QPointF(it.left * dotsPerMm, it.baseline * dotsPerMm),
                             QString::fromStdString(it.text));
          } else if constexpr (std::is_same_v<Item, PageLine>) {
            QPen pen(ToQColor(it.colour));
            pen.setWidthF(it.width * dotsPerMm);
            // Square caps add half the width at each end, so lines meeting at a corner leave no
            // notch.
            pen.setCapStyle(Qt::SquareCap);
            painter.setPen(pen);
            painter.drawLine(QPointF(it.x1 * dotsPerMm, it.y1 * dotsPerMm),
                             QPointF(it.x2 * dotsPerMm, it.y2 * dotsPerMm));
          } else {
            // Any further item type lands here and must have these members to compile.
            painter.drawImage(QRectF(it.left * dotsPerMm, it.top * dotsPerMm,
                                     it.width * dotsPerMm, it.height * dotsPerMm),
                              ToQImage(it.image));
          }
        },
        item);
  }
  painter.restore();
}

}  // namespace kansu
