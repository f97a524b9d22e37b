/*
 * Places a shape's circle within its current box, rounding to whole pixels first.
 */
#include "toolkit/Shape.h"

#include <algorithm>

namespace kansu {

PixelPlace Shape::Circle() const {
  PixelPlace box = WholePixels(place_);
  const int diameter = std::min(box.width, box.height);
  // A 10 by 7 box moves it right by 1.
  box.left += (box.width - diameter) / 2;
  box.top += (box.height - diameter) / 2;
  box.width = box.height = diameter;
  return box;
}

}  // namespace kansu
