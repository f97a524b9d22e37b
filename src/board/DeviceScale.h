#pragma once

#include <algorithm>
#include <cmath>

#include "model/Int16.h"

namespace kansu {

// How a surface's logical pixels (the designed pixels every position, area and test is given
// in) fall on its device pixels: `scale` device pixels to the logical pixel, whole or not.
// At scale 1 every mapping is the identity, so the designed picture comes out pixel for pixel.
struct DeviceScale {
  double scale = 1;

  // A pen `logical` pixels wide is this many device pixels wide at every place, so that all
  // lines of one width look alike; never thinner than one device pixel.
  int Pen(int logical) const {
    if (scale == 1) return logical;
    return std::max(1, static_cast<int>(RoundHalfEven(logical * scale)));
  }

  // The device coordinate whose nearest whole pixel is the path point of a pen of `logical`
  // (on the picture) and `device` (on the image) pixels. A pen of odd width is centred on the
  // middle of its path pixel, one of even width on the pixel edge before it; the device pen
  // keeps the centre of the logical pen where the scale puts it.
  double Path(double coordinate, int logical, int device) const {
    if (scale == 1) return coordinate;
    const double centre = (logical % 2 != 0 ? coordinate + 0.5 : coordinate) * scale;
    return device % 2 != 0 ? centre - 0.5 : centre;
  }

  // The device pixel at the middle of logical pixel `pixel`.
  int PixelCentre(int pixel) const {
    if (scale == 1) return pixel;
    return static_cast<int>(std::floor((pixel + 0.5) * scale));
  }

  // The number of device pixels that cover `logical` pixels.
  int Extent(int logical) const {
    if (scale == 1) return logical;
    return static_cast<int>(std::ceil(logical * scale - 1e-9));
  }
};

}  // namespace kansu
