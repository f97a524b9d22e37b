#include "ui/toolkit/qt/FormWidget.h"

#include <QCloseEvent>
#include <QPainter>
#include <cmath>

#include "ui/toolkit/qt/Lightweights.h"
#include "ui/toolkit/qt/QtLook.h"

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
  setFixedSize(static_cast<int>(std::lround(window_.ClientWidth() * zoom_)),
               static_cast<int>(std::lround(window_.ClientHeight() * zoom_)));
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
