#include "ui/toolkit/qt/FormWidget.h"

#include <QCloseEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "ui/toolkit/qt/Lightweights.h"
#include "ui/toolkit/qt/QtLook.h"
#include "ui/toolkit/qt/ScreenRoom.h"

namespace kansu {

FormWidget::FormWidget(Window& window, EventLoop& loop) : window_(window), loop_(loop) {
  setObjectName(QString::fromStdString(window.Name()));
  setWindowTitle(ToQString(window.Caption()));
  setAttribute(Qt::WA_OpaquePaintEvent);
  ApplySize();
  links_.push_back(std::make_unique<ObserverLink>(window_, [this] { ApplySize(); }));
  for (Control* child : window.Children()) {
    if (PaintedByContainer(child->Kind())) {
      links_.push_back(std::make_unique<ObserverLink>(*child, [this] { update(); }));
    }
  }
}

void FormWidget::SetZoom(double zoom) {
  zoom_ = zoom;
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
  // Done after the shifts, so a window too large for the area keeps its top left corner in view:
  // moved to -200, it ends at the area's left edge.
  to.rx() = std::max(to.x(), available.left());
  to.ry() = std::max(to.y(), available.top());
  if (to != outer.topLeft()) move(to);
}

void FormWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.setClipRegion(event->region());
  painter.fillRect(rect(), ToQColor(window_.Look().backColour));
  painter.scale(zoom_, zoom_);
  const QRegion area = LogicalArea(painter, *event);
  PaintLightweights(painter, window_.Children(), QPoint(0, 0), area);
}

void FormWidget::closeEvent(QCloseEvent* event) {
  event->accept();
  loop_.End();
}

}  // namespace kansu
