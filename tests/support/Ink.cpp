/*
 * Counts and boxes the pixels of a colour, and compares images, for tests that check what was
 * drawn.
 */
#include "Ink.h"

#include <algorithm>

namespace kansu::test {

Ink InkOf(const PixelImage& image, Colour colour, PixelRect region) {
  Ink ink;
  // Clipping comes before any read, as the default region may reach far beyond the image.
  region = region.Intersected(image.Bounds());
  for (int y = region.top; y < region.bottom; ++y) {
    for (int x = region.left; x < region.right; ++x) {
      if (PixelImage::ToColour(image.At(x, y)) == colour) {
        ++ink.count;
        // Right and bottom are exclusive: hits at (3,4) and (6,4) give [3,4 – 7,5).
        ink.box = ink.box.United(PixelRect{x, y, x + 1, y + 1});
      }
    }
  }
  return ink;
}

std::string Describe(const Ink& ink) {
  if (ink.count == 0) return "no ink";
  return std::to_string(ink.count) + " px in [" + std::to_string(ink.box.left) + "," +
         std::to_string(ink.box.top) + " – " + std::to_string(ink.box.right) + "," +
         std::to_string(ink.box.bottom) + ")";
}

int OtherPixels(const Surface& surface, Colour a, Colour b) {
  int others = 0;
  for (int y = 0; y < surface.Height(); ++y) {
    for (int x = 0; x < surface.Width(); ++x) {
      const long c = surface.Point(x, y);
      if (c != static_cast<long>(a) && c != static_cast<long>(b)) ++others;
    }
  }
  return others;
}

bool SameImage(const PixelImage& a, const PixelImage& b) {
  // The sizes must agree first, since std::equal reads as many pixels from b as a has.
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  const auto size = static_cast<std::size_t>(a.Width()) * a.Height();
  return std::equal(a.Data(), a.Data() + size, b.Data());
}

}  // namespace kansu::test
