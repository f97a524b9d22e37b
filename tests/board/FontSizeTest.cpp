#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FontDamage.h"
#include "board/Font.h"

namespace kansu {
namespace {

constexpr Colour kBack = 0xC0FFFF;
constexpr auto kInk = PixelImage::ToPixel(0xFF0000);
constexpr const char* kText = "関数の利用 0123456789 .5 (cm)";

std::shared_ptr<const Font> FreshFont() {
  std::string error;
  auto font = Font::Load(FontBytes::FromVector(test::InstalledFontBytes()), &error);
  EXPECT_NE(font, nullptr) << error;
  return font;
}

PixelImage Drawn(const Font& font, double em) {
  PixelImage image(900, 120, kBack);
  font.Draw(image, 3, 3, kText, em, kInk, 0);
  return image;
}

bool Same(const PixelImage& a, const PixelImage& b) {
  const std::size_t size = static_cast<std::size_t>(a.Width()) * a.Height();
  return std::equal(a.Data(), a.Data() + size, b.Data());
}

// A text comes out the same at one size whatever sizes the font drew before, even one a
// hair apart: what a page, a zoom or a fit scale asks for (an em of 24.23 pixels, then one
// of 24.235) is each drawn at its own size, and a text drawn again matches itself.
TEST(FontSize, ATextRasterisesTheSameWhateverWasDrawnBefore) {
  std::vector<double> sizes;
  for (double em = 6; em < 60; em += 0.731) sizes.push_back(em);
  const auto fresh = FreshFont();
  const auto used = FreshFont();
  ASSERT_TRUE(fresh && used);
  int differentNeighbours = 0;
  for (const double em : sizes) {
    const double near = em + 0.006;  // within a 64th of a pixel
    const PixelImage first = Drawn(*FreshFont(), em);
    Drawn(*used, near);
    EXPECT_TRUE(Same(Drawn(*used, em), first)) << "at an em of " << em << " after " << near;
    EXPECT_TRUE(Same(Drawn(*used, near), Drawn(*FreshFont(), near))) << "at an em of " << near;
    if (!Same(first, Drawn(*used, near))) ++differentNeighbours;
  }
  // The sizes tried are near enough to tell a cache that takes one for the other.
  EXPECT_GT(differentNeighbours, 0);
}

// What a text can paint at most, its ink bounds, holds every pixel it paints, at the sizes
// pupils' screens draw the program's texts at.
TEST(FontSize, TheInkBoundsHoldEveryPixelATextPaints) {
  const auto font = FreshFont();
  ASSERT_TRUE(font);
  for (double em = 5; em < 80; em += 0.377) {
    for (const int strike : {0, 1, 3}) {
      PixelImage image(1200, 160, kBack);
      const PixelRect changed = font->Draw(image, 20, 10, kText, em, kInk, strike);
      const PixelRect ink = font->InkBounds(kText, em, strike);
      ASSERT_FALSE(changed.Empty());
      EXPECT_GE(changed.left, 20 + ink.left) << em;
      EXPECT_GE(changed.top, 10 + ink.top) << em;
      EXPECT_LE(changed.right, 20 + ink.right) << em;
      EXPECT_LE(changed.bottom, 10 + ink.bottom) << em;
    }
  }
}

}  // namespace
}  // namespace kansu
