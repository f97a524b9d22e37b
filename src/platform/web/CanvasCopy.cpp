// In a file of its own so that none of it is inlined into the functions that the program's
// pause suspends: Asyncify instruments those, at several times the cost of each loop turn.
#include "platform/web/CanvasCopy.h"

#include <algorithm>
#include <cstring>

namespace kansu {

void CopyRgba(const PixelImage& image, const PixelRect& rect, std::vector<std::uint32_t>& out) {
  const PixelRect part = rect.Intersected(image.Bounds());
  if (part.Empty()) return;
  const int width = part.right - part.left;
  // Grown, never shrunk: a vector's growing sets every new element first, a pixel at a time.
  const std::size_t count = static_cast<std::size_t>(width) * (part.bottom - part.top);
  if (out.size() < count) out.resize(count);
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

void ShownImage::Sized(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  rows_.clear();
  rows_.resize(static_cast<std::size_t>(height_));
}

const std::vector<PixelRect>& ShownImage::Differences(const PixelImage& image,
                                                      const PixelRect& rect) {
  if (image.Width() != width_ || image.Height() != height_) Sized(image.Width(), image.Height());
  return Differences(image, 0, 0, rect);
}

const std::vector<PixelRect>& ShownImage::Differences(const PixelImage& image, int left, int top,
                                                      const PixelRect& rect) {
  using Pixel = PixelImage::Pixel;
  parts_.clear();
  const PixelRect placed{left, top, left + image.Width(), top + image.Height()};
  const PixelRect area = rect.Intersected(placed).Intersected({0, 0, width_, height_});
  if (area.Empty()) return parts_;
  const int count = area.right - area.left;
  PixelRect band{};  // the run of differing rows so far
  for (int y = area.top; y < area.bottom; ++y) {
    const Pixel* now =
        image.Data() + static_cast<std::size_t>(y - top) * image.Width() + (area.left - left);
    std::unique_ptr<Pixel[]>& row = rows_[static_cast<std::size_t>(y)];
    int first = 0;
    int last = count - 1;
    if (row) {
      const Pixel* shown = row.get() + area.left;
      if (std::memcmp(now, shown, static_cast<std::size_t>(count) * sizeof(Pixel)) != 0) {
        while (now[first] == shown[first]) ++first;
        while (now[last] == shown[last]) --last;
      } else {
        first = count;
      }
    } else {
      // Nothing shown on this row yet: it is clear.
      while (first < count && now[first] == 0) ++first;
      if (first < count) {
        while (now[last] == 0) --last;
        row.reset(new Pixel[static_cast<std::size_t>(width_)]());
      }
    }
    if (first == count) {
      if (!band.Empty()) parts_.push_back(band);
      band = {};
      continue;
    }
    std::memcpy(row.get() + area.left + first, now + first,
                static_cast<std::size_t>(last + 1 - first) * sizeof(Pixel));
    const PixelRect changed{area.left + first, y, area.left + last + 1, y + 1};
    band = band.Empty() ? changed : band.United(changed);
  }
  if (!band.Empty()) parts_.push_back(band);
  return parts_;
}

}  // namespace kansu
