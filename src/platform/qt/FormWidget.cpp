#include "platform/qt/FormWidget.h"

#include <QCloseEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "toolkit/PaintedParts.h"
#include "platform/qt/DeviceRects.h"
#include "platform/qt/Lightweights.h"
#include "platform/qt/QtLook.h"
#include "platform/qt/ScreenRoom.h"

namespace kansu {

FormWidget::FormWidget(Window& window, EventLoop& loop) : window_(window), loop_(loop) {
  setObjectName(QString::fromStdString(window.Name()));
  setWindowTitle(ToQString(window.Caption()));
  setAttribute(Qt::WA_OpaquePaintEvent);
  ApplySize();
  links_.push_back(std::make_unique<ObserverLink>(window_, [this] { ApplySize(); }));
  for (Control* child : window.Children()) {
    if (!PaintedByContainer(child->Kind())) continue;
    painted_[child] = PlaceOf(*child);
    // Repainted where it was and where it now is.
    links_.push_back(std::make_unique<ObserverLink>(*child, [this, child] {
      QRect& was = painted_[child];
      QRegion both(Zoomed(was));
      was = PlaceOf(*child);
      update(both + Zoomed(was));
    }));
  }
}

QRect FormWidget::PlaceOf(const Control& child) const {
  return LightweightRect(child, WindowFont(window_), zoom_ * devicePixelRatioF());
}

QRect FormWidget::Zoomed(const QRect& rect) const { return ZoomedRect(rect, zoom_); }

void FormWidget::SetZoom(double zoom) {
  zoom_ = zoom;
  for (auto& [child, place] : painted_) place = PlaceOf(*child);
  ApplySize();
  update();
}

void FormWidget::ApplySize() {
  // The window keeps the size the program gives it; the pupil does not resize it.
  const QSize size(static_cast<int>(std::lround(window_.ClientWidth() * zoom_)),
                   static_cast<int>(std::lround(window_.ClientHeight() * zoom_)));
  setFixedSize(size);
  KeepOnScreen(size);
}

void FormWidget::KeepOnScreen(QSize size) {
  const std::optional<QRect> room = RoomOnScreen(screen());
  if (!isVisible() || !room) return;
  // The window grows to the right and downwards: where that would take its frame past the
  // screen's free area, it moves back in, as far as its top left corner allows.
  const QSize frame = frameGeometry().size() - geometry().size();
  const QRect available = *room;
  const QRect outer(pos(), size + frame);
  QPoint to = outer.topLeft();
  if (outer.right() > available.right()) to.rx() -= outer.right() - available.right();
  if (outer.bottom() > available.bottom()) to.ry() -= outer.bottom() - available.bottom();
  to.rx() = std::max(to.x(), available.left());
  to.ry() = std::max(to.y(), available.top());
  if (to != outer.topLeft()) move(to);
}

void FormWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const double scale = zoom_ * devicePixelRatioF();
  const Font* font = WindowFont(window_);
  const Colour back = window_.Look().backColour;
  overlay_.Paint(*this, painter, event->region(), [&](PixelImage& part, int left, int top) {
    part.Fill(PixelImage::ToPixel(back));
    DrawLightweights(part, left, top, window_.Children(), font, scale);
  });
}

void FormWidget::closeEvent(QCloseEvent* event) {
  event->accept();
  loop_.End();
}

}  // namespace kansu
