#pragma once

#include <algorithm>
#include <cmath>

#include "board/PixelImage.h"
#include "model/Int16.h"

namespace kansu {

// The whole pixel nearest to `coordinate`, a half going to the even neighbour as the program
// stores a value into an integer. Held where no integer arithmetic can overflow: a far-off
// value stays far off every image, and a NaN falls off it too.
inline int WholePixel(double coordinate) {
  constexpr double kFar = 1 << 24;
  if (!(coordinate == coordinate)) return static_cast<int>(kFar);
  // RoundHalfEven's rule worked on whole numbers, inline: arcs and lines round every point of
  // their path here.
  const double held = std::clamp(coordinate, -kFar, kFar);
  const double lower = std::floor(held);
  const double fraction = held - lower;
  const int whole = static_cast<int>(lower);
  if (fraction < 0.5) return whole;
  if (fraction > 0.5) return whole + 1;
  return whole % 2 == 0 ? whole : whole + 1;
}

// How a surface's logical pixels (the designed pixels every position, area and test is given
// in) fall on its device pixels: `scale` device pixels to the logical pixel, whole or not.
// At scale 1 every mapping is the identity, so the designed picture comes out pixel for pixel.
// Every back end turns logical pixels into device pixels here and nowhere else.
struct DeviceScale {
  double scale = 1;

  // The device pixel edge nearest to logical pixel edge `logical` scaled, a half going up.
  // Painted parts put every band's edges here, so that bands which meet at scale 1 meet with
  // neither a gap nor an overlap at every scale.
  int Edge(int logical) const {
    if (scale == 1) return logical;
    return static_cast<int>(NearestEdge(logical * scale));
  }

  // The device pixels that logical pixels `rect` touch, wholly or in part.
  PixelRect Cover(const PixelRect& rect) const {
    if (scale == 1) return rect;
    return {static_cast<int>(std::floor(rect.left * scale)),
            static_cast<int>(std::floor(rect.top * scale)),
            static_cast<int>(std::ceil(rect.right * scale)),
            static_cast<int>(std::ceil(rect.bottom * scale))};
  }

  // The device pixels that lie wholly inside logical pixels `rect`.
  PixelRect Inside(const PixelRect& rect) const {
    if (scale == 1) return rect;
    return {static_cast<int>(std::ceil(rect.left * scale)),
            static_cast<int>(std::ceil(rect.top * scale)),
            static_cast<int>(std::floor(rect.right * scale)),
            static_cast<int>(std::floor(rect.bottom * scale))};
  }

  // The logical pixels that device pixels `rect` lie in.
  PixelRect LogicalCover(const PixelRect& rect) const {
    if (scale == 1) return rect;
    return {static_cast<int>(std::floor(rect.left / scale)),
            static_cast<int>(std::floor(rect.top / scale)),
            static_cast<int>(std::ceil(rect.right / scale)),
            static_cast<int>(std::ceil(rect.bottom / scale))};
  }

  // The logical pixel that the middle of device pixel `device` lies in.
  int LogicalOf(int device) const {
    if (scale == 1) return device;
    return static_cast<int>(std::floor((device + 0.5) / scale));
  }

  // The device pixel at the middle of logical pixel `pixel`.
  int PixelCentre(int pixel) const {
    if (scale == 1) return pixel;
    return static_cast<int>(std::floor((pixel + 0.5) * scale));
  }

  // The number of device pixels that cover `logical` pixels: an image's or a canvas's size.
  // A product a rounding error above a whole number (10 × 1.1) takes no extra pixel.
  int Extent(int logical) const {
    if (scale == 1) return logical;
    return static_cast<int>(std::ceil(logical * scale - 1e-9));
  }

  // A pen `logical` pixels wide is this many device pixels wide at every place, so that all
  // lines of one width look alike. Rounded up: never thinner than one device pixel, and two
  // lines drawn side by side (the graph's double axes) still touch.
  int Pen(int logical) const {
    if (scale == 1) return logical;
    return std::max(1, Extent(logical));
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
    const double endEdge = NearestEdge((RoundHalfEven(coordinate) - logical / 2 + logical) * scale);
    return endEdge - device + device / 2;
  }

 private:
  // Kept a double: a path point may lie far beyond any image.
  static double NearestEdge(double deviceCoordinate) { return std::floor(deviceCoordinate + 0.5); }
};

}  // namespace kansu
