#pragma once

#include "toolkit/Pixels.h"

namespace kansu {

// The window was designed in twips, 1/1440 inch: 15 twips to the pixel at 96 dots per inch.
inline constexpr double kTwipsPerPixel = 15;

constexpr double TwipsToPixels(double twips) { return twips / kTwipsPerPixel; }

// The frame around the client area that the window's outer size includes, in twips.
inline constexpr double kFrameWidthTwips = 240;
inline constexpr double kFrameHeightTwips = 570;

// The client area, in whole pixels, of a window with the given outer size in twips.
inline int ClientWidthPixels(double outerTwips) {
  return WholePixels(TwipsToPixels(outerTwips - kFrameWidthTwips));
}
inline int ClientHeightPixels(double outerTwips) {
  return WholePixels(TwipsToPixels(outerTwips - kFrameHeightTwips));
}

// A font size in points as pixels of its em: whole pixels, as the screen's fonts are made.
inline int PointsToPixels(double points) { return WholePixels(points * 96 / 72); }

}  // namespace kansu
