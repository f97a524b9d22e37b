#pragma once

#include "model/Int16.h"

namespace kansu {

// The worksheet is laid out on the dots of a 300-dpi printer: every line's edge falls on a dot's
// edge, so that a line a dot wide prints one dot wide, and a picture drawn at 300 dpi lies on
// the printer's dots one for one. Finer printers divide each dot evenly.
inline constexpr int kPrinterDotsPerInch = 300;
inline constexpr double kMmPerDot = 25.4 / kPrinterDotsPerInch;

constexpr double DotsToMm(double dots) { return dots * kMmPerDot; }

// The points of a font size as printer dots of its em.
constexpr double PointsToDots(double points) { return points * kPrinterDotsPerInch / 72.0; }

// A coordinate of a pen's path in the program's pixels as the middle of the band of pixels
// the pen covers: a pen of `pen` pixels covers from the path point, rounded to a whole pixel
// (a half to even), less pen / 2 whole pixels on.
inline double PenMiddle(double coordinate, int pen) {
  return RoundHalfEven(coordinate) - pen / 2 + pen / 2.0;
}

}  // namespace kansu
