#pragma once

#include <string>

#include "board/Surface.h"

namespace kansu::test {

// The pixels of one colour in a part of a surface.
struct Ink {
  int count = 0;
  PixelRect box{};  // their bounding box, right and bottom exclusive; empty when there are none
};

inline constexpr PixelRect kEverywhere{0, 0, 1 << 20, 1 << 20};

// The pixels of `colour` inside `region`.
Ink InkOf(const Surface& surface, Colour colour, PixelRect region = kEverywhere);

// How many pixels of `colour` lie inside `region`.
inline int PixelsOf(const Surface& surface, Colour colour, PixelRect region = kEverywhere) {
  return InkOf(surface, colour, region).count;
}

// "N px in [left,top – right,bottom)", so that two inks compare as text and a failure shows
// both places.
std::string Describe(const Ink& ink);

// The number of pixels of any colour other than those two.
int OtherPixels(const Surface& surface, Colour a, Colour b);

bool SameImage(const Surface& a, const Surface& b);

}  // namespace kansu::test
