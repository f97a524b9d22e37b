#pragma once

#include <string>

#include "board/PixelImage.h"
#include "board/Surface.h"

namespace kansu::test {

// The pixels of one colour in a part of an image.
struct Ink {
  int count = 0;
  PixelRect box{};  // their bounding box, right and bottom exclusive; empty when there are none
};

inline constexpr PixelRect kEverywhere{0, 0, 1 << 20, 1 << 20};

// The pixels of `colour` inside `region`.
Ink InkOf(const PixelImage& image, Colour colour, PixelRect region = kEverywhere);
inline Ink InkOf(const Surface& surface, Colour colour, PixelRect region = kEverywhere) {
  return InkOf(surface.Image(), colour, region);
}

// How many pixels of `colour` lie inside `region`.
inline int PixelsOf(const PixelImage& image, Colour colour, PixelRect region = kEverywhere) {
  return InkOf(image, colour, region).count;
}
inline int PixelsOf(const Surface& surface, Colour colour, PixelRect region = kEverywhere) {
  return InkOf(surface, colour, region).count;
}

// "N px in [left,top – right,bottom)", so that two inks compare as text and a failure shows
// both places.
std::string Describe(const Ink& ink);

// The number of pixels of any colour other than those two.
int OtherPixels(const Surface& surface, Colour a, Colour b);

// The same size and every pixel the same.
bool SameImage(const PixelImage& a, const PixelImage& b);
inline bool SameImage(const Surface& a, const Surface& b) {
  return SameImage(a.Image(), b.Image());
}

}  // namespace kansu::test
