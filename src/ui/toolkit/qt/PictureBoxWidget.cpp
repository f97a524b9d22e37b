#include "ui/toolkit/qt/PictureBoxWidget.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include "ui/toolkit/Pixels.h"
#include "ui/toolkit/qt/Lightweights.h"

namespace kansu {

namespace {

constexpr int kBorder = PictureBox::kBorderPixels;

int ButtonBits(Qt::MouseButtons buttons) {
  return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
         (buttons & Qt::MiddleButton ? 4 : 0);
}

int ShiftBits(Qt::KeyboardModifiers modifiers) {
  return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
         (modifiers & Qt::AltModifier ? 4 : 0);
}

}  // namespace

PictureBoxWidget::PictureBoxWidget(PictureBox& box, EventLoop& loop, QWidget* parent)
    : QWidget(parent), box_(box), loop_(loop) {
  setObjectName(QString::fromStdString(box.Name()));
  setMouseTracking(true);  // moves arrive with no button held as well
  setAttribute(Qt::WA_OpaquePaintEvent);
  const PixelPlace place = WholePixels(box.Look().rect);
  setGeometry(QRect(place.left, place.top, place.width, place.height));

  box_.Image().SetChangeListener([this](const PixelRect& changed) {
    pendingDirty_ |= QRect(changed.left + kBorder, changed.top + kBorder,
                           changed.right - changed.left, changed.bottom - changed.top);
    update(pendingDirty_);
  });
  // A label, line or shape that moves or hides repaints where it was and where it now is.
  for (Control* child : box.Children()) {
    if (!PaintedByContainer(child->Kind())) continue;
    const QPoint origin(kBorder, kBorder);
    painted_[child] = LightweightRect(*child).translated(origin);
    const auto moved = [this, child, origin] {
      QRect& was = painted_[child];
      const QRect now = LightweightRect(*child).translated(origin);
      const QRect both = was | now;
      was = now;
      return both;
    };
    links_.push_back(std::make_unique<ObserverLink>(
        *child, [this, moved] { update(moved()); }, [this, moved] { repaint(moved()); }));
  }
}

PictureBoxWidget::~PictureBoxWidget() { box_.Image().SetChangeListener({}); }

void PictureBoxWidget::paintEvent(QPaintEvent* event) {
  pendingDirty_ = QRect();
  QPainter painter(this);
  painter.setClipRegion(event->region());

  // The sunken border: dark above and left, light below and right, two pixels deep.
  const int w = width();
  const int h = height();
  painter.fillRect(rect(), QColor(0xFF, 0xFF, 0xFF));
  painter.fillRect(0, 0, w - 1, 1, QColor(0x80, 0x80, 0x80));
  painter.fillRect(0, 0, 1, h - 1, QColor(0x80, 0x80, 0x80));
  painter.fillRect(1, 1, w - 3, 1, QColor(0x40, 0x40, 0x40));
  painter.fillRect(1, 1, 1, h - 3, QColor(0x40, 0x40, 0x40));
  painter.fillRect(1, h - 2, w - 2, 1, QColor(0xC0, 0xC0, 0xC0));
  painter.fillRect(w - 2, 1, 1, h - 2, QColor(0xC0, 0xC0, 0xC0));

  const PixelImage& image = box_.Image().Image();
  const QImage kept(reinterpret_cast<const uchar*>(image.Data()), image.Width(), image.Height(),
                    image.BytesPerLine(), QImage::Format_RGB32);
  const QPoint origin(kBorder, kBorder);
  painter.setClipRect(QRect(origin, kept.size()), Qt::IntersectClip);
  painter.drawImage(origin, kept);
  PaintLightweights(painter, box_.Children(), origin, event->rect());
}

MouseEvent PictureBoxWidget::ToBoxEvent(const QMouseEvent& event, bool pressedButton) const {
  MouseEvent out;
  out.button = ButtonBits(pressedButton ? Qt::MouseButtons(event.button()) : event.buttons());
  out.shift = ShiftBits(event.modifiers());
  out.x = static_cast<float>(event.position().x() - kBorder);
  out.y = static_cast<float>(event.position().y() - kBorder);
  return out;
}

void PictureBoxWidget::mousePressEvent(QMouseEvent* event) {
  if (!loop_.Ending()) box_.MouseDown(ToBoxEvent(*event, true));
}

void PictureBoxWidget::mouseMoveEvent(QMouseEvent* event) {
  if (!loop_.Ending()) box_.MouseMove(ToBoxEvent(*event, false));
}

void PictureBoxWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (!loop_.Ending()) box_.MouseUp(ToBoxEvent(*event, true));
}

}  // namespace kansu
