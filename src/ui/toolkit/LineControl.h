#pragma once

#include "ui/toolkit/Control.h"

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
      : Control(ControlKind::Line, std::move(name), index), design_(design) {}

  const Design& Look() const { return design_; }
  double X1() const { return design_.x1; }
  double Y1() const { return design_.y1; }
  double X2() const { return design_.x2; }
  double Y2() const { return design_.y2; }

  // Each end coordinate applies at once.
  void SetX1(double value) { Set(design_.x1, value); }
  void SetY1(double value) { Set(design_.y1, value); }
  void SetX2(double value) { Set(design_.x2, value); }
  void SetY2(double value) { Set(design_.y2, value); }
  // Both ends: X1, Y1, X2 and Y2 in that order.
  void SetEnds(double x1, double y1, double x2, double y2) {
    SetX1(x1);
    SetY1(y1);
    SetX2(x2);
    SetY2(y2);
  }

  // Repaints the line now, not when events are next processed.
  void Refresh() { RefreshNow(); }

 private:
  void Set(double& member, double value) {
    if (member == value) return;
    member = value;
    Changed();
  }

  Design design_;
};

}  // namespace kansu
