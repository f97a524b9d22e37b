#include "ui/toolkit/qt/PictureBoxWidget.h"

#include <QFocusEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <optional>

#include "board/DeviceScale.h"
#include "ui/toolkit/Pixels.h"
#include "ui/toolkit/qt/FocusRing.h"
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

std::optional<BoxKey> ToBoxKey(const QKeyEvent& event) {
  // With a modifier held the key is someone else's (the buttons' keys, the window's).
  if (event.modifiers() & ~Qt::KeypadModifier) return std::nullopt;
  switch (event.key()) {
    case Qt::Key_Left: return BoxKey::Left;
    case Qt::Key_Right: return BoxKey::Right;
    case Qt::Key_Up: return BoxKey::Up;
    case Qt::Key_Down: return BoxKey::Down;
    case Qt::Key_Return:
    case Qt::Key_Enter: return BoxKey::Enter;
    case Qt::Key_Space: return BoxKey::Space;
    case Qt::Key_Escape: return BoxKey::Escape;
    case Qt::Key_Delete: return BoxKey::Delete;
    default: return std::nullopt;
  }
}

// The focus ring: black outside, white inside, each this many pixels, so that one of the two
// stands out against whatever lies under it (the green board, the dark band, grey or white
// pieces, the yellow outlines).
constexpr int kRingBand = 2;

}  // namespace

PictureBoxWidget::PictureBoxWidget(PictureBox& box, EventLoop& loop, QWidget* parent)
    : QWidget(parent), box_(box), loop_(loop) {
  setObjectName(QString::fromStdString(box.Name()));
  setMouseTracking(true);  // moves arrive with no button held as well
  setAttribute(Qt::WA_OpaquePaintEvent);
  const PixelPlace place = WholePixels(box.Look().rect);
  setGeometry(QRect(place.left, place.top, place.width, place.height));

  box_.Image().SetChangeListener([this](const PixelRect& changed) {
    // The change is in device pixels of the kept image: as the box's pixels that cover it.
    const PixelRect logical = DeviceScale{box_.Image().Scale()}.LogicalCover(changed);
    const QRect inBox(QPoint(logical.left, logical.top), QPoint(logical.right, logical.bottom));
    // A step makes dozens of changes in one place: Qt is asked again only when the
    // rectangle waiting to be repainted grows.
    const QRect grown = pendingDirty_ | Zoomed(inBox.translated(kBorder, kBorder));
    if (grown == pendingDirty_) return;
    pendingDirty_ = grown;
    update(pendingDirty_);
  });
  if (box.TakesKeys()) setFocusPolicy(Qt::TabFocus);  // a click does not show the ring
  links_.push_back(std::make_unique<ObserverLink>(box, [this] {
    const QRect now = Ringed() ? FocusRingRect() : QRect();
    update(Zoomed(paintedRing_ | now));
    paintedRing_ = now;
  }));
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
        *child, [this, moved] { update(Zoomed(moved())); },
        [this, moved] { repaint(Zoomed(moved())); }));
  }
}

void PictureBoxWidget::SetZoom(double zoom) {
  zoom_ = zoom;
  MatchScale();
  update();
}

void PictureBoxWidget::MatchScale() {
  const double scale = devicePixelRatioF() * zoom_;
  if (scale == box_.Image().Scale()) return;
  box_.Image().SetScale(scale);
}

QRect PictureBoxWidget::Zoomed(const QRect& rect) const {
  if (rect.isEmpty()) return rect;
  if (zoom_ == 1) return rect;
  // One pixel more all round: the painted controls' edges are smoothed across pixel edges.
  return QRect(QPoint(static_cast<int>(std::floor(rect.left() * zoom_)) - 1,
                      static_cast<int>(std::floor(rect.top() * zoom_)) - 1),
               QPoint(static_cast<int>(std::ceil((rect.right() + 1) * zoom_)),
                      static_cast<int>(std::ceil((rect.bottom() + 1) * zoom_))));
}

PictureBoxWidget::~PictureBoxWidget() { box_.Image().SetChangeListener({}); }

void PictureBoxWidget::paintEvent(QPaintEvent* event) {
  // A move to a screen of another pixel ratio shows first as a paint at that ratio.
  MatchScale();
  pendingDirty_ = QRect();
  QPainter painter(this);
  painter.setClipRegion(event->region());
  painter.scale(zoom_, zoom_);
  const QRegion area = LogicalArea(painter, *event);

  // The sunken border: dark above and left, light below and right, two pixels deep, on white.
  // The kept image is opaque and covers its rectangle, so the white goes only where the image
  // does not surely cover (one pixel is left at its edges, which a zoom may not cover whole).
  const int w = WholePixels(box_.Look().rect.width);
  const int h = WholePixels(box_.Look().rect.height);
  const QRect covered = QRect(kBorder, kBorder, box_.Image().Width(), box_.Image().Height())
                            .adjusted(1, 1, -1, -1)
                            .intersected(QRect(0, 0, w, h));
  for (const QRect& white : QRegion(0, 0, w, h).subtracted(QRegion(covered))) {
    painter.fillRect(white, QColor(0xFF, 0xFF, 0xFF));
  }
  painter.fillRect(0, 0, w - 1, 1, QColor(0x80, 0x80, 0x80));
  painter.fillRect(0, 0, 1, h - 1, QColor(0x80, 0x80, 0x80));
  painter.fillRect(1, 1, w - 3, 1, QColor(0x40, 0x40, 0x40));
  painter.fillRect(1, 1, 1, h - 3, QColor(0x40, 0x40, 0x40));
  painter.fillRect(1, h - 2, w - 2, 1, QColor(0xC0, 0xC0, 0xC0));
  painter.fillRect(w - 2, 1, 1, h - 2, QColor(0xC0, 0xC0, 0xC0));

  const PixelImage& image = box_.Image().Image();
  QImage kept(reinterpret_cast<const uchar*>(image.Data()), image.Width(), image.Height(),
              image.BytesPerLine(), QImage::Format_RGB32);
  // Its device pixels land one to one on the screen's.
  kept.setDevicePixelRatio(box_.Image().Scale());
  const QPoint origin(kBorder, kBorder);
  const QRectF imageArea(origin, QSizeF(box_.Image().Width(), box_.Image().Height()));
  // The image a rectangle of the repainted region at a time: clipped to one rectangle, Qt
  // copies (or scales) its rows straight into the window, where a clip of several rectangles
  // makes it blend the image span by span, handing the spans to its thread pool and waiting
  // for them, which costs more than the copy itself.
  painter.save();
  const double corner = kBorder * zoom_;
  if (devicePixelRatioF() == 1 && corner == std::floor(corner)) {
    // Zoomed on a screen of ratio 1, with the image's corner on a whole pixel: copied in the
    // window's own pixels, where Qt would scale it by exactly one.
    const QRect onScreen(QPoint(static_cast<int>(corner), static_cast<int>(corner)),
                         QSize(image.Width(), image.Height()));
    kept.setDevicePixelRatio(1);
    painter.setWorldTransform(QTransform());
    for (const QRect& rect : event->region()) {
      painter.setClipRect(rect.intersected(onScreen), Qt::ReplaceClip);
      painter.drawImage(onScreen.topLeft(), kept);
    }
  } else {
    for (const QRect& rect : event->region()) {
      const QRectF logical(rect.x() / zoom_, rect.y() / zoom_, rect.width() / zoom_,
                           rect.height() / zoom_);
      painter.setClipRect(logical.intersected(imageArea), Qt::ReplaceClip);
      painter.drawImage(origin, kept);
    }
  }
  painter.restore();
  painter.setClipRect(imageArea, Qt::IntersectClip);
  PaintLightweights(painter, box_.Children(), origin, area);

  paintedRing_ = Ringed() ? FocusRingRect() : QRect();
  if (!paintedRing_.isEmpty()) {
    painter.setPen(Qt::NoPen);
    const auto ring = [&painter](QRect outer, const QColor& colour) {
      const QRect inner = outer.adjusted(kRingBand, kRingBand, -kRingBand, -kRingBand);
      painter.fillRect(outer.left(), outer.top(), outer.width(), kRingBand, colour);
      painter.fillRect(outer.left(), inner.bottom() + 1, outer.width(), kRingBand, colour);
      painter.fillRect(outer.left(), inner.top(), kRingBand, inner.height(), colour);
      painter.fillRect(inner.right() + 1, inner.top(), kRingBand, inner.height(), colour);
    };
    ring(paintedRing_, Qt::black);
    ring(paintedRing_.adjusted(kRingBand, kRingBand, -kRingBand, -kRingBand), Qt::white);
  }
}

QRect PictureBoxWidget::FocusRingRect() const {
  const std::optional<ControlRect>& mark = box_.FocusMark();
  if (!mark) return {};
  // Around the mark: the ring's white band touches it, the black band lies outside that.
  const PixelPlace place = WholePixels(*mark);
  const QRect around(place.left + kBorder, place.top + kBorder, place.width, place.height);
  const int reach = 2 * kRingBand + 1;  // clear of the outline along the mark's edge
  return around.adjusted(-reach, -reach, reach, reach);
}

void PictureBoxWidget::keyPressEvent(QKeyEvent* event) {
  const std::optional<BoxKey> key = ToBoxKey(*event);
  if (!loop_.Ending() && key && box_.KeyDown(*key)) {
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

bool PictureBoxWidget::Ringed() const { return hasFocus() && RingShown(*this); }

void PictureBoxWidget::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  RingFocusIn(*this, event->reason());
  paintedRing_ = Ringed() ? FocusRingRect() : QRect();
  update(Zoomed(paintedRing_));
}

void PictureBoxWidget::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  RingFocusOut(*this, event->reason());
  update(Zoomed(paintedRing_));
  if (!loop_.Ending()) box_.FocusLost();
}

MouseEvent PictureBoxWidget::ToBoxEvent(const QMouseEvent& event, bool pressedButton) const {
  MouseEvent out;
  out.button = ButtonBits(pressedButton ? Qt::MouseButtons(event.button()) : event.buttons());
  out.shift = ShiftBits(event.modifiers());
  out.x = static_cast<float>(event.position().x() / zoom_ - kBorder);
  out.y = static_cast<float>(event.position().y() / zoom_ - kBorder);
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
