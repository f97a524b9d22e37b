#pragma once

namespace kansu {

// The worksheet is laid out on the dots of a 300-dpi printer: every line's edge falls on a dot's
// edge, so that a line a dot wide prints one dot wide, and a picture drawn at 300 dpi lies on
// the printer's dots one for one. Finer printers divide each dot evenly.
inline constexpr int kPrinterDotsPerInch = 300;
inline constexpr double kMmPerDot = 25.4 / kPrinterDotsPerInch;

constexpr double DotsToMm(double dots) { return dots * kMmPerDot; }

// The points of a font size as printer dots of its em.
constexpr double PointsToDots(double points) { return points * kPrinterDotsPerInch / 72.0; }

}  // namespace kansu
