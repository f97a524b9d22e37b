#pragma once

#include "board/PixelImage.h"

namespace kansu {

// The border-bounded flood fill: paints `fill` over every pixel reached from (x, y) by
// horizontal and vertical steps through pixels whose colour is not `border`. Pixels of the
// border colour and the edges of the image bound it. A seed outside the image or on the
// border colour paints nothing. Returns the rectangle it changed.
//
// The region is walked apart from the painting (a mask records what has been visited), so a
// fill colour that equals the border colour, or one already in the region, changes nothing
// about which pixels are reached.
PixelRect FloodFillToBorder(PixelImage& image, int x, int y, Colour border,
                            PixelImage::Pixel fill);

}  // namespace kansu
