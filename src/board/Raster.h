#pragma once

#include "board/PixelImage.h"

namespace kansu {

// Aliased drawing with a square pen: every pixel a line or an arc touches gets exactly the
// pixel given, with no smoothing, because the border-bounded flood fill depends on it.
// A pen of width w covers, around each point (x, y) of the one-pixel path, the columns
// x − w/2 … x − w/2 + w − 1 and the same rows (w = 2: x − 1 and x). The one-pixel path is
// 8-connected, so any outline drawn with it bounds a 4-connected fill.
// Coordinates are rounded to whole pixels, a half going to the even neighbour; anything
// outside the image is clipped. Each function returns the rectangle it changed.

PixelRect DrawLine(PixelImage& image, double x1, double y1, double x2, double y2, int penWidth,
                   PixelImage::Pixel pixel);

// The same line as it falls on a part of a larger picture, `image` holding that part: the pixels
// of the part are those of the whole picture drawn at once, wherever the part's edges cut the
// line (DrawLine cuts a line to the image before it walks it, and the path walked from a cut
// end may step differently).
PixelRect DrawLinePart(PixelImage& image, double x1, double y1, double x2, double y2,
                       int penWidth, PixelImage::Pixel pixel);

// An open arc of the circle of centre (cx, cy) and the given radius, counter-clockwise as seen
// on screen from startAngle to endAngle (radians; 0 points to +x, π/2 straight up). Equal
// angles give the whole circle.
PixelRect DrawArc(PixelImage& image, double cx, double cy, double radius, double startAngle,
                  double endAngle, int penWidth, PixelImage::Pixel pixel);

}  // namespace kansu
