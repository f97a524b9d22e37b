#pragma once

#include <cstdint>
#include <vector>

#include "board/PixelImage.h"

namespace kansu {

// The rectangle's pixels of a kept image as a canvas takes them: R, G, B, A bytes, row by
// row, a whole pixel at a time.
void CopyRgba(const PixelImage& image, const PixelRect& rect, std::vector<std::uint32_t>& out);

// What a canvas shows, kept beside it, so that only the pixels that differ from it are copied
// to it. A step clears whole rows of the board and draws most of them again as they were: the
// drawing reports all those rows changed, but only what moved differs from the canvas, and the
// copy (the browser's share of a step) grows with that alone.
class ShownImage {
 public:
  // The parts of `rect` where `image` differs from what is shown: one rectangle for each run
  // of rows that differ, as wide as their differences, top to bottom. What is shown becomes
  // `image` there. A new size of image counts as all different.
  const std::vector<PixelRect>& Differences(const PixelImage& image, const PixelRect& rect);
  // The canvas was cleared (given a size): nothing is known to be shown.
  void Forget() { width_ = height_ = 0; }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<PixelImage::Pixel> pixels_;  // 0 where nothing is known to be shown
  std::vector<PixelRect> parts_;
};

}  // namespace kansu
