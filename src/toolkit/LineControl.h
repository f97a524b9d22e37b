#pragma once

#include "toolkit/Control.h"

namespace kansu {

// A line control: a straight line of BorderWidth pixels between two end points in the
// container's pixels, drawn above the container's own drawing.
class LineControl : public Control {
 public:
  struct Design {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Colour colour = 0x000000;
    int width = 1;
  };

  LineControl(std::string name, int index, Design design)
      : Control(ControlKind::Line, std::move(name), index),
        design_(design),
        x1_(design.x1),
        y1_(design.y1),
        x2_(design.x2),
        y2_(design.y2) {}

  const Design& Look() const { return design_; }
  // Its ends now.
  double X1() const { return x1_; }
  double Y1() const { return y1_; }
  double X2() const { return x2_; }
  double Y2() const { return y2_; }

  // Each end coordinate applies at once.
  void SetX1(double value) { SetLive(x1_, value); }
  void SetY1(double value) { SetLive(y1_, value); }
  void SetX2(double value) { SetLive(x2_, value); }
  void SetY2(double value) { SetLive(y2_, value); }
  // Both ends at once: the platform is told once, so that a moved line is repainted where it
  // was and where it is, never along the lines between its half-moved ends.
  void SetEnds(double x1, double y1, double x2, double y2) {
    if (x1_ == x1 && y1_ == y1 && x2_ == x2 && y2_ == y2) return;
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    Changed();
  }

  // Repaints the line now, not when events are next processed.
  void Refresh() { RefreshNow(); }

 private:
  Design design_;
  double x1_, y1_, x2_, y2_;
};

}  // namespace kansu
