#pragma once

#include <QWidget>
#include <map>
#include <memory>
#include <vector>

#include "toolkit/EventLoop.h"
#include "toolkit/ObserverLink.h"
#include "toolkit/PictureBox.h"
#include "platform/qt/PaintedOverlay.h"

namespace kansu {

// Shows a picture box: its sunken border, its kept image, then its labels, line controls and
// shape, all drawn by the program's own routine into one image at the device scale (see
// PaintedOverlay), and the focus ring over them. Mouse events go to the box's handlers in the box's pixels; Qt keeps sending the moves
// and the release to the widget that got the press, also off it.
class PictureBoxWidget : public QWidget {
 public:
  PictureBoxWidget(PictureBox& box, EventLoop& loop, QWidget* parent);
  ~PictureBoxWidget() override;

  PictureBox& Box() { return box_; }
  // The window's zoom (1 = 100 %): the box's border, kept image and painted controls are
  // shown that much larger, the kept image drawn at the zoom times the screen's pixel ratio.
  void SetZoom(double zoom);

  // See PaintedOverlay::SetWatch.
  void WatchPainted(PaintedOverlay::Watch watch) { overlay_.SetWatch(std::move(watch)); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  // Where a dialog, a menu or another window takes the mouse in the middle of a press on the
  // box, the press is cancelled (the box's pointer cancel): the release will not come here.
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  MouseEvent ToBoxEvent(const QMouseEvent& event, bool pressedButton) const;
  // A press begins, ends with its release, or is cancelled because the mouse went elsewhere.
  void PressBegins();
  void PressEnds();
  void PressTaken();
  // Whether the focus mark's ring shows: the box has the focus, and the keyboard gave it.
  bool Ringed() const;
  // Where the focus mark's ring is painted, in the widget's pixels; empty when there is none.
  QRect FocusRingRect() const;
  // A rectangle in the box's unzoomed pixels as the widget's pixels that cover it.
  QRect Zoomed(const QRect& rect) const;
  // Draws the kept image again when the zoom or the screen's pixel ratio has changed.
  void MatchScale();
  // Where each lightweight control may paint now, in the widget's pixels at 100 %.
  QRect PlaceOf(const Control& child) const;
  void RememberPlaces();
  // Has the surface report what it held back, and asks Qt for all that waits to be repainted.
  void SettleChanges();
  // The focus policy of a box that takes keys: in the Tab order while it is open to them.
  void MatchKeysOpen();

  PictureBox& box_;
  EventLoop& loop_;
  bool pressed_ = false;  // a mouse button went down on the box and has not come up yet
  double zoom_ = 1;
  // What has changed since the last paint, in the widget's pixels. Asking for one growing
  // rectangle keeps the region to repaint a single rectangle, where a step's hundreds of
  // small drawings would make it a region of hundreds.
  QRect pendingDirty_;
  // The board's surface holds back what a clear changed until the drawing after it settles:
  // a call to settle is on its way.
  bool settlePending_ = false;
  std::vector<std::unique_ptr<ObserverLink>> links_;
  std::map<const Control*, QRect> painted_;  // where each lightweight control was last shown
  QRect paintedRing_;                        // where the focus ring was last shown
  PaintedOverlay overlay_;
  // Where each child may paint, as the last paint found it, for the font and the scale it
  // was found at. A child that moves, shows, hides or changes makes it stale: a step's
  // second paint (the board under the read-out) finds nothing moved since the first.
  std::vector<PixelRect> reach_;
  const Font* reachFont_ = nullptr;
  double reachScale_ = 0;
  bool reachStale_ = true;
};

}  // namespace kansu
