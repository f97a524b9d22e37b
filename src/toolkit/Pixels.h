#pragma once

#include "board/DeviceGeometry.h"
#include "toolkit/Control.h"

namespace kansu {

// A control's place may hold a half pixel (a label follows P in half steps); a screen shows
// whole ones. Both platforms round the same way the program stores a value into an integer:
// to the nearest whole pixel, a half going to the even neighbour.
inline int WholePixels(double pixels) { return WholePixel(pixels); }

// A place in whole pixels of the container.
struct PixelPlace {
  int left = 0, top = 0, width = 0, height = 0;
};

inline PixelPlace WholePixels(const ControlRect& rect) {
  return {WholePixels(rect.left), WholePixels(rect.top), WholePixels(rect.width),
          WholePixels(rect.height)};
}

}  // namespace kansu
