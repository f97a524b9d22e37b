#pragma once

#include <vector>

#include "board/Font.h"
#include "board/PixelImage.h"
#include "ui/toolkit/Control.h"

namespace kansu {

// Where a container's painted parts fall on an image: `scale` device pixels to the logical
// pixel, whole or not, and the device pixel (left, top) of the container's logical (0, 0) —
// the top-left of a picture box's drawable area, of its outer place for its border, or of a
// window's client area. A logical edge falls on the device pixel nearest it scaled; lines
// fall where the kept image at that scale draws them (DeviceScale::Path).
struct PaintPlace {
  double scale = 1;
  int left = 0;
  int top = 0;
};

// The painted controls among `controls` (a container's children: labels, line controls and
// the shape; the created first on top) drawn with the program's own rasteriser and `font`
// (labels are left out without one). Other kinds are the platforms' own and are left out.
// Nothing outside `image` is touched, so an image of a part of the container draws that part.
void DrawPaintedControls(PixelImage& image, PaintPlace place, const std::vector<Control*>& controls,
                         const Font* font);

// The device pixels (of `place`'s image) that a control draws at most as it stands now; empty
// for a hidden label and for a kind that is not painted.
PixelRect PaintedBounds(const Control& control, PaintPlace place, const Font* font);

// A picture box's sunken border on its white face (Look.h), for a box of `width` × `height`
// logical pixels whose outer top-left is `place`'s (0, 0).
void DrawSunkenBorder(PixelImage& image, PaintPlace place, int width, int height);

// The board's own mark of the keyboard's place (Look.h): a black band along the edge of a
// rectangle of `width` × `height` logical pixels whose top-left is `place`'s (0, 0), a white
// band inside it; nothing else is touched. The rectangle reaches look::kMarkReach beyond the
// mark on every side.
void DrawFocusMark(PixelImage& image, PaintPlace place, int width, int height);

}  // namespace kansu
