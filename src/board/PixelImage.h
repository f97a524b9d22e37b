#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "board/Colour.h"

namespace kansu {

// A rectangle of pixels, left/top inclusive, right/bottom exclusive.
struct PixelRect {
  int left = 0, top = 0, right = 0, bottom = 0;

  bool Empty() const { return right <= left || bottom <= top; }
  PixelRect United(const PixelRect& other) const {
    if (Empty()) return other;
    if (other.Empty()) return *this;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
  }
  PixelRect Intersected(const PixelRect& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
  }
};

// The pixels of one picture box's kept image, row by row from the top.
//
// A pixel is stored as 0xFFBBGGRR: the colour with an opaque alpha byte above it. In memory on
// a little-endian machine that is the byte order R, G, B, 255, which a Qt image
// (Format_RGBX8888) and a browser canvas (ImageData) both take as it is, without conversion.
class PixelImage {
 public:
  using Pixel = std::uint32_t;

  PixelImage(int width, int height, Colour fill)
      : width_(std::max(width, 0)),
        height_(std::max(height, 0)),
        pixels_(static_cast<std::size_t>(width_) * height_, ToPixel(fill)) {}

  static constexpr Pixel ToPixel(Colour colour) { return (colour & 0xFFFFFFu) | 0xFF000000u; }
  static constexpr Colour ToColour(Pixel pixel) { return pixel & 0xFFFFFFu; }

  int Width() const { return width_; }
  int Height() const { return height_; }
  PixelRect Bounds() const { return {0, 0, width_, height_}; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  // The pixel at (x, y), which must lie inside.
  Pixel At(int x, int y) const { return pixels_[Index(x, y)]; }
  void Set(int x, int y, Pixel pixel) { pixels_[Index(x, y)] = pixel; }

  // Sets every pixel of the rectangle that lies inside the image.
  void FillRect(PixelRect rect, Pixel pixel) {
    rect = rect.Intersected(Bounds());
    for (int y = rect.top; y < rect.bottom; ++y) {
      std::fill_n(pixels_.begin() + Index(rect.left, y), rect.right - rect.left, pixel);
    }
  }
  void Fill(Pixel pixel) { std::fill(pixels_.begin(), pixels_.end(), pixel); }

  const Pixel* Data() const { return pixels_.data(); }
  Pixel* MutableData() { return pixels_.data(); }
  int BytesPerLine() const { return width_ * static_cast<int>(sizeof(Pixel)); }

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * width_ + static_cast<std::size_t>(x);
  }

  int width_;
  int height_;
  std::vector<Pixel> pixels_;
};

}  // namespace kansu
