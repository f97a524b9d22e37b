#pragma once

#include "ui/toolkit/Control.h"
#include "ui/toolkit/Pixels.h"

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
      : Control(ControlKind::Shape, std::move(name), index), design_(design) {}

  const Design& Look() const { return design_; }
  double Left() const { return design_.rect.left; }
  double Top() const { return design_.rect.top; }
  // Where the circle is, in whole pixels of the container: the square of the box's smaller
  // side, centred in the box (an odd pixel left over goes right and below).
  PixelPlace Circle() const;

  void SetLeft(double left) {
    if (design_.rect.left == left) return;
    design_.rect.left = left;
    Changed();
  }
  void SetTop(double top) {
    if (design_.rect.top == top) return;
    design_.rect.top = top;
    Changed();
  }

 private:
  Design design_;
};

}  // namespace kansu
