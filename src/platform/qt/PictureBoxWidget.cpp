#include "platform/qt/PictureBoxWidget.h"

#include <QApplication>
#include <QFocusEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <optional>

#include "board/DeviceGeometry.h"
#include "platform/qt/DeviceRects.h"
#include "toolkit/PaintedParts.h"
#include "toolkit/Pixels.h"
#include "platform/qt/FocusRing.h"
#include "platform/qt/Lightweights.h"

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
  // With Ctrl, Alt or Meta held the key is someone else's (the buttons' keys, the window's);
  // Shift goes to the box with the key.
  if (event.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) return std::nullopt;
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
    const bool first = pendingDirty_.isEmpty();
    pendingDirty_ = grown;
    // While a clear's drawing is being matched, the pieces' changes grow the rectangle op by
    // op: Qt is asked once, when it settles.
    if (first || !settlePending_) update(pendingDirty_);
  }, [this] {
    if (settlePending_) return;
    settlePending_ = true;
    // Posted events come before the window's repaint, which Qt posts at a lower priority.
    QMetaObject::invokeMethod(this, [this] { SettleChanges(); }, Qt::QueuedConnection);
  });
  MatchKeysOpen();
  links_.push_back(std::make_unique<ObserverLink>(box, [this] {
    MatchKeysOpen();
    const QRect now = Ringed() ? FocusRingRect() : QRect();
    update(Zoomed(paintedRing_ | now));
    paintedRing_ = now;
  }));
  // A label, line or shape that moves or hides repaints where it was and where it now is
  // (two rectangles: a dragged outline is drawn again there only).
  RememberPlaces();
  for (Control* child : box.Children()) {
    if (!PaintedByContainer(child->Kind())) continue;
    const auto moved = [this, child] {
      reachStale_ = true;
      QRect& was = painted_[child];
      QRegion both(Zoomed(was));
      was = PlaceOf(*child);
      return both + Zoomed(was);
    };
    links_.push_back(std::make_unique<ObserverLink>(
        *child, [this, moved] { update(moved()); }, [this, moved] { repaint(moved()); }));
  }
}

void PictureBoxWidget::MatchKeysOpen() {
  if (!box_.TakesKeys()) return;
  // A click does not show the ring; a box out of view is left out of the Tab order.
  setFocusPolicy(box_.KeysOpen() ? Qt::TabFocus : Qt::NoFocus);
  if (!box_.KeysOpen() && hasFocus()) clearFocus();
}

QRect PictureBoxWidget::PlaceOf(const Control& child) const {
  return LightweightRect(child, box_.Image().TextFont(), box_.Image().Scale())
      .translated(kBorder, kBorder);
}

void PictureBoxWidget::RememberPlaces() {
  for (Control* child : box_.Children()) {
    if (PaintedByContainer(child->Kind())) painted_[child] = PlaceOf(*child);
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
  RememberPlaces();  // the captions' text is drawn at the new scale
}

void PictureBoxWidget::SettleChanges() {
  if (!settlePending_) return;
  settlePending_ = false;
  box_.Image().Settle();
  if (!pendingDirty_.isEmpty()) update(pendingDirty_);
}

QRect PictureBoxWidget::Zoomed(const QRect& rect) const { return ZoomedRect(rect, zoom_); }

PictureBoxWidget::~PictureBoxWidget() { box_.Image().SetChangeListener({}); }

void PictureBoxWidget::paintEvent(QPaintEvent* event) {
  // A move to a screen of another pixel ratio shows first as a paint at that ratio.
  MatchScale();
  // What a clear held back and is still unsettled goes to the next paint.
  SettleChanges();
  pendingDirty_ = QRect();
  paintedRing_ = Ringed() ? FocusRingRect() : QRect();
  QPainter painter(this);
  const double scale = box_.Image().Scale();
  const PixelImage& kept = box_.Image().Image();
  // The widget may take a device pixel more than the box's place at a fractional scale.
  const int right = DeviceScale{scale}.Edge(WholePixels(box_.Look().rect.width));
  const int bottom = DeviceScale{scale}.Edge(WholePixels(box_.Look().rect.height));
  const PixelImage::Pixel white = PixelImage::ToPixel(kBoxFace);
  // Each child's reach found once for all the paint's bands, and kept for the next paint
  // while no child changes.
  const Font* font = box_.Image().TextFont();
  if (reachStale_ || font != reachFont_ || scale != reachScale_) {
    LightweightReach(box_.Children(), font, scale, reach_);
    reachFont_ = font;
    reachScale_ = scale;
    reachStale_ = false;
  }
  overlay_.Paint(*this, painter, event->region(), [&](PixelImage& part, int left, int top) {
    part.FillRect({right - left, 0, part.Width(), part.Height()}, white);
    part.FillRect({0, bottom - top, part.Width(), part.Height()}, white);
    DrawBoxFace(part, left, top, box_, scale, kept, &reach_);
    if (!paintedRing_.isEmpty()) {
      DrawFocusMark(
          part, left, top,
          {paintedRing_.x(), paintedRing_.y(), paintedRing_.width(), paintedRing_.height()}, scale);
    }
  });
}

QRect PictureBoxWidget::FocusRingRect() const {
  const std::optional<ControlRect>& mark = box_.FocusMark();
  if (!mark) return {};
  // Around the mark: the ring's white band touches it, the black band lies outside that.
  const PixelPlace place = WholePixels(*mark);
  const PixelPlace ring =
      FocusMarkRing({place.left + kBorder, place.top + kBorder, place.width, place.height});
  return {ring.left, ring.top, ring.width, ring.height};
}

void PictureBoxWidget::keyPressEvent(QKeyEvent* event) {
  const std::optional<BoxKey> key = ToBoxKey(*event);
  const int shift = event->modifiers() & Qt::ShiftModifier ? 1 : 0;
  if (!loop_.Ending() && key && box_.KeyDown(*key, shift)) {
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
  PressBegins();
  if (!loop_.Ending()) box_.MouseDown(ToBoxEvent(*event, true));
}

void PictureBoxWidget::mouseMoveEvent(QMouseEvent* event) {
  if (!loop_.Ending()) box_.MouseMove(ToBoxEvent(*event, false));
}

void PictureBoxWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->buttons() == Qt::NoButton) PressEnds();
  if (!loop_.Ending()) box_.MouseUp(ToBoxEvent(*event, true));
}

void PictureBoxWidget::PressBegins() {
  if (pressed_) return;
  pressed_ = true;
  // Any menu or list that opens meanwhile takes the mouse: Qt grabs it for every pop-up.
  qApp->installEventFilter(this);
}

void PictureBoxWidget::PressEnds() {
  if (!pressed_) return;
  pressed_ = false;
  qApp->removeEventFilter(this);
}

void PictureBoxWidget::PressTaken() {
  if (!pressed_) return;
  PressEnds();
  if (!loop_.Ending()) box_.PointerCancelled();
}

bool PictureBoxWidget::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->windowType() == Qt::Popup) {
    PressTaken();
  }
  return false;
}

bool PictureBoxWidget::event(QEvent* event) {
  // A dialog of the window (Ctrl+P, Ctrl+S), or another window, takes the mouse.
  if (event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowDeactivate) {
    PressTaken();
  }
  return QWidget::event(event);
}

}  // namespace kansu
