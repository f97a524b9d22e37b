#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "board/PixelImage.h"

namespace kansu {

// The rectangle's pixels of a kept image as a canvas takes them: R, G, B, A bytes, row by
// row, a whole pixel at a time, from the start of `out` (which may be longer).
void CopyRgba(const PixelImage& image, const PixelRect& rect, std::vector<std::uint32_t>& out);

// What a canvas shows, kept beside it, so that only the pixels that differ from it are copied
// to it. A step clears whole rows of the board and draws most of them again as they were: the
// drawing reports all those rows changed, but only what moved differs from the canvas, and the
// copy (the browser's share of a step) grows with that alone.
//
// A canvas just given its size is clear, and a row nothing has been copied to is kept as no
// memory at all: a layer of painted controls over the whole window holds only the rows its
// labels and lines lie on, and a picture's rows are taken one band at a time as the start
// copies them, not all at once.
class ShownImage {
 public:
  // The parts of `rect` where `image`, as large as the canvas, differs from what is shown:
  // one rectangle for each run of rows that differ, as wide as their differences, top to
  // bottom. What is shown becomes `image` there. A new size of image is a canvas sized
  // afresh.
  const std::vector<PixelRect>& Differences(const PixelImage& image, const PixelRect& rect);
  // The same for an image that covers only part of the canvas, its top left corner at canvas
  // pixel (`left`, `top`); `rect` and the parts are in the canvas's pixels.
  const std::vector<PixelRect>& Differences(const PixelImage& image, int left, int top,
                                            const PixelRect& rect);
  // The canvas was given this size (and so cleared).
  void Sized(int width, int height);
  // The canvas was cleared (given a size): nothing is shown.
  void Forget() { Sized(width_, height_); }
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::unique_ptr<PixelImage::Pixel[]>> rows_;  // none where the row is clear
  std::vector<PixelRect> parts_;
};

}  // namespace kansu
