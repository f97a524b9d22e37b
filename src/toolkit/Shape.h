#pragma once

#include "toolkit/Control.h"
#include "toolkit/Pixels.h"

namespace kansu {

// The shape control: a circle whose diameter is the smaller side of its box, centred in it,
// with a border and a solid fill.
class Shape : public Control {
 public:
  struct Design {
    ControlRect rect;
    Colour borderColour = 0x000000;
    Colour fillColour = 0x000000;
  };

  Shape(std::string name, int index, Design design)
      : Control(ControlKind::Shape, std::move(name), index), design_(design), place_(design.rect) {}

  const Design& Look() const { return design_; }
  // Where its box is now: its left and top as last set, its size as laid out.
  const ControlRect& Place() const { return place_; }
  double Left() const { return place_.left; }
  double Top() const { return place_.top; }
  // Where the circle is, in whole pixels of the container: the square of the box's smaller
  // side, centred in the box (an odd pixel left over goes right and below).
  PixelPlace Circle() const;

  void SetLeft(double left) { SetLive(place_.left, left); }
  void SetTop(double top) { SetLive(place_.top, top); }

 private:
  Design design_;
  ControlRect place_;
};

}  // namespace kansu
