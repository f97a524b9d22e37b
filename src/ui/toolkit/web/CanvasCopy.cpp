// In a file of its own so that none of it is inlined into the functions that the program's
// pause suspends: Asyncify instruments those, at several times the cost of each loop turn.
#include "ui/toolkit/web/CanvasCopy.h"

#include <algorithm>
#include <cstring>

namespace kansu {

void CopyRgba(const PixelImage& image, const PixelRect& rect, std::vector<std::uint32_t>& out) {
  const PixelRect part = rect.Intersected(image.Bounds());
  out.clear();
  if (part.Empty()) return;
  const int width = part.right - part.left;
  out.resize(static_cast<std::size_t>(width) * (part.bottom - part.top));
  // A kept pixel is 0xAARRGGBB; WebAssembly's memory is little-endian, so R, G, B, A in bytes
  // is the word 0xAABBGGRR: red and blue change places.
  std::uint32_t* to = out.data();
  for (int y = part.top; y < part.bottom; ++y) {
    const PixelImage::Pixel* from =
        image.Data() + static_cast<std::size_t>(y) * image.Width() + part.left;
    for (int x = 0; x < width; ++x) {
      const std::uint32_t pixel = from[x];
      *to++ = (pixel & 0xFF00FF00u) | (pixel >> 16 & 0xFFu) | (pixel & 0xFFu) << 16;
    }
  }
}

const std::vector<PixelRect>& ShownImage::Differences(const PixelImage& image,
                                                      const PixelRect& rect) {
  parts_.clear();
  if (image.Width() != width_ || image.Height() != height_) {
    width_ = image.Width();
    height_ = image.Height();
    pixels_.assign(static_cast<std::size_t>(width_) * height_, 0);
  }
  const PixelRect area = rect.Intersected(image.Bounds());
  if (area.Empty()) return parts_;
  const std::size_t rowBytes = static_cast<std::size_t>(area.right - area.left) * sizeof(PixelImage::Pixel);
  PixelRect band{};  // the run of differing rows so far
  for (int y = area.top; y < area.bottom; ++y) {
    const std::size_t start = static_cast<std::size_t>(y) * width_;
    const PixelImage::Pixel* now = image.Data() + start;
    PixelImage::Pixel* shown = pixels_.data() + start;
    if (std::memcmp(now + area.left, shown + area.left, rowBytes) == 0) {
      if (!band.Empty()) parts_.push_back(band);
      band = {};
      continue;
    }
    int first = area.left;
    while (now[first] == shown[first]) ++first;
    int last = area.right - 1;
    while (now[last] == shown[last]) --last;
    std::copy(now + first, now + last + 1, shown + first);
    const PixelRect row{first, y, last + 1, y + 1};
    band = band.Empty() ? row : band.United(row);
  }
  if (!band.Empty()) parts_.push_back(band);
  return parts_;
}

}  // namespace kansu
