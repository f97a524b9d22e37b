#pragma once

#include <cstdint>
#include <vector>

#include "board/PixelImage.h"

namespace kansu {

// The memory a fill records its visited pixels in, kept from one fill to the next so that a
// fill costs in proportion to the region it paints, not to the whole image.
class FloodFillScratch {
 public:
  // Starts a new fill over an image of `pixels` pixels; afterwards nothing counts as visited.
  void Begin(std::size_t pixels);
  std::uint32_t* Marks() { return marks_.data(); }
  std::uint32_t Generation() const { return generation_; }

 private:
  std::vector<std::uint32_t> marks_;  // a pixel is visited when its mark is this generation
  std::uint32_t generation_ = 0;
};

// The border-bounded flood fill: paints `fill` over every pixel reached from (x, y) by
// horizontal and vertical steps through pixels whose colour is not `border`. Pixels of the
// border colour and the edges of the image bound it. A seed outside the image or on the
// border colour paints nothing. Returns the rectangle it changed.
//
// The region is walked apart from the painting (a mask records what has been visited), so a
// fill colour that equals the border colour, or one already in the region, changes nothing
// about which pixels are reached.
PixelRect FloodFillToBorder(PixelImage& image, int x, int y, Colour border, PixelImage::Pixel fill,
                            FloodFillScratch& scratch);

}  // namespace kansu
