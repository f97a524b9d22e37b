#include "ui/toolkit/web/CanvasCopy.h"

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
    const PixelImage::Pixel* from = image.Data() + static_cast<std::size_t>(y) * image.Width() + part.left;
    for (int x = 0; x < width; ++x) {
      const std::uint32_t pixel = from[x];
      *to++ = (pixel & 0xFF00FF00u) | (pixel >> 16 & 0xFFu) | (pixel & 0xFFu) << 16;
    }
  }
}

}  // namespace kansu
