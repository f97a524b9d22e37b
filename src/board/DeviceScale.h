#pragma once

#include <algorithm>
#include <cmath>

#include "board/PixelImage.h"
#include "model/Int16.h"

namespace kansu {

// Whole pixels for a text's position, held where no integer arithmetic can overflow.
inline int TextPixel(double coordinate) {
  constexpr double kFar = 1 << 24;
  if (!(coordinate == coordinate)) return static_cast<int>(kFar);  // NaN: off the image
  return static_cast<int>(RoundHalfEven(std::clamp(coordinate, -kFar, kFar)));
}

// How a surface's logical pixels (the designed pixels every position, area and test is given
// in) fall on its device pixels: `scale` device pixels to the logical pixel, whole or not.
// At scale 1 every mapping is the identity, so the designed picture comes out pixel for pixel.
struct DeviceScale {
  double scale = 1;

  // A pen `logical` pixels wide is this many device pixels wide at every place, so that all
  // lines of one width look alike. Rounded up: never thinner than one device pixel, and two
  // lines drawn side by side (the graph's double axes) still touch.
  int Pen(int logical) const {
    if (scale == 1) return logical;
    return std::max(1, static_cast<int>(std::ceil(logical * scale - 1e-9)));
  }

  // The device coordinate whose nearest whole pixel is the path point of a pen of `logical`
  // (on the picture) and `device` (on the image) pixels. The coordinate is first rounded to
  // the whole logical pixel that the picture at scale 1 puts the path point on, a half to
  // even: every scale draws that picture's geometry, so a line drawn over another to erase it
  // covers it at every scale as it does at scale 1, whatever fractions their ends had. The
  // logical pen covers `logical` pixels from its path point less half its width, so a 1-pixel
  // and a 2-pixel pen on one line end on the same pixel edge: a grid line lies wholly under
  // side AB or a piece's outline drawn on it. The device pen ends at the device pixel edge
  // nearest to that edge scaled, so that at every scale the thinner pen stays hidden under
  // the wider one.
  double Path(double coordinate, int logical, int device) const {
    if (scale == 1) return coordinate;
    const double endEdge = std::floor((RoundHalfEven(coordinate) - logical / 2 + logical) * scale + 0.5);
    return endEdge - device + device / 2;
  }

  // The device pixel at the middle of logical pixel `pixel`.
  int PixelCentre(int pixel) const {
    if (scale == 1) return pixel;
    return static_cast<int>(std::floor((pixel + 0.5) * scale));
  }

  // The logical pixels that device pixels `rect` lie in.
  PixelRect LogicalCover(const PixelRect& rect) const {
    if (scale == 1) return rect;
    return {static_cast<int>(std::floor(rect.left / scale)),
            static_cast<int>(std::floor(rect.top / scale)),
            static_cast<int>(std::ceil(rect.right / scale)),
            static_cast<int>(std::ceil(rect.bottom / scale))};
  }

  // The number of device pixels that cover `logical` pixels.
  int Extent(int logical) const {
    if (scale == 1) return logical;
    return static_cast<int>(std::ceil(logical * scale - 1e-9));
  }
};

}  // namespace kansu
