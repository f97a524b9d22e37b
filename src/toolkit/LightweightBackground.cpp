#include "toolkit/LightweightBackground.h"

#include <algorithm>

#include "toolkit/LineControl.h"
#include "toolkit/Pixels.h"

namespace kansu {

namespace {

// The logical pixels an upright or level line's square pen paints (see board/Raster.h); empty
// for a slanting line, which covers no whole rectangle worth looking for.
PixelRect PenBand(const LineControl& line) {
  const int width = std::max(line.Look().width, 1);
  const int x1 = WholePixels(line.X1()), y1 = WholePixels(line.Y1());
  const int x2 = WholePixels(line.X2()), y2 = WholePixels(line.Y2());
  const int before = width / 2;
  if (y1 == y2) {
    return {std::min(x1, x2) - before, y1 - before, std::max(x1, x2) - before + width,
            y1 - before + width};
  }
  if (x1 == x2) {
    return {x1 - before, std::min(y1, y2) - before, x1 - before + width,
            std::max(y1, y2) - before + width};
  }
  return {};
}

bool Covers(const PixelRect& outer, const PixelRect& inner) {
  return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
         outer.bottom >= inner.bottom;
}

}  // namespace

Colour LightweightBackground(const std::vector<Control*>& children, std::size_t index,
                             const PixelRect& place, Colour containerBack) {
  for (std::size_t below = index + 1; below < children.size(); ++below) {
    const Control& child = *children[below];
    if (child.Kind() != ControlKind::Line) continue;
    const auto& line = static_cast<const LineControl&>(child);
    if (Covers(PenBand(line), place)) return line.Look().colour;
  }
  return containerBack;
}

}  // namespace kansu
