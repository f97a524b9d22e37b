#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "board/PixelImage.h"

namespace kansu {

struct DeviceScale;

// The memory a fill records its visited pixels in, kept from one fill to the next so that a
// fill costs in proportion to the region it paints, not to the whole image.
class FloodFillScratch {
 public:
  // Starts a new fill over an image of `pixels` pixels; afterwards nothing counts as visited.
  void Begin(std::size_t pixels);
  using Mark = std::uint8_t;
  Mark* Marks() { return marks_.data(); }
  const Mark* Marks() const { return marks_.data(); }
  Mark Generation() const { return generation_; }
  bool Visited(std::size_t pixel) const { return marks_[pixel] == generation_; }
  // The rows and columns the last fill visited.
  PixelRect visitedBounds{};

  // The logical pixel of each device pixel 0 … extent − 1 of a row or a column at the scale
  // (DeviceScale::LogicalOf), worked out once for the scale and kept: a fill at a scale asks
  // it of every device row and column it seeds along.
  const std::vector<int>& LogicalOf(const DeviceScale& device, int extent);

  // Memory a fill at a scale reuses from one fill to the next: the first device column of
  // each logical column, and the device columns to seed along in a row.
  std::vector<int> firstColumn;
  std::vector<std::pair<int, int>> seedColumns;

 private:
  // A pixel is visited when its mark is this generation. A byte a pixel keeps the walk's
  // memory traffic small; the marks are cleared once every 255 fills.
  std::vector<Mark> marks_;
  Mark generation_ = 0;
  std::vector<int> logicalOf_;
  double logicalOfScale_ = 0;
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

// The same fill on a device image at a scale other than 1, after `logical` has been filled on
// the logical picture: every device pixel whose logical pixel the logical fill reached is a
// seed, so the device fill covers the same region however thick the device pens make the
// outlines near the logical seed, and it runs up to the device outlines.
PixelRect FloodFillLikeLogical(PixelImage& image, const DeviceScale& device, Colour border,
                               PixelImage::Pixel fill, const FloodFillScratch& logical,
                               int logicalWidth, FloodFillScratch& scratch);

}  // namespace kansu
