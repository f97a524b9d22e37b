#pragma once

#include <cstddef>
#include <vector>

#include "board/Colour.h"
#include "board/PixelImage.h"
#include "toolkit/Control.h"

namespace kansu {

// The colour that a label's or the shape's smoothed edges are blended on: what the lesson lays
// under it. The line control beneath it (created after it) whose pen covers all of `place`
// (logical pixels of the container), the nearest first — the palette band under the pieces'
// dimensions; else the container's own back colour (the board's green, the window's face).
// A fixed colour rather than the pixels below, so that the page, which paints these controls
// on a layer of their own, draws the very pixels the desktop does.
Colour LightweightBackground(const std::vector<Control*>& children, std::size_t index,
                             const PixelRect& place, Colour containerBack);

}  // namespace kansu
