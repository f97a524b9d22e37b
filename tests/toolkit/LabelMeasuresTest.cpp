#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "TestFont.h"
#include "toolkit/Label.h"
#include "toolkit/PaintedParts.h"

namespace kansu {
namespace {

std::tuple<int, int, int, int> Edges(const PixelRect& rect) {
  return {rect.left, rect.top, rect.right, rect.bottom};
}

// A label keeps its caption's measures: asked by turns with and without the font and at
// several scales, and moved in between, it reaches exactly what a label of the same design
// measured for the first time reaches.
TEST(LabelMeasures, FollowTheFontTheScaleAndThePlace) {
  const std::shared_ptr<const Font> font = test::JapaneseFont();
  const Label::Design design{.caption = "点Ｐが動いた距離χ",
                             .rect = {10, 20, 30, 12},
                             .font = {.points = 12, .bold = true, .isDefault = false},
                             .autoSize = true,
                             .transparent = true};
  Label kept("kept", -1, design);
  std::set<std::tuple<int, int, int, int>> seen;
  for (const double scale : {1.0, 3.0, 1.25, 1.0, 2.0}) {
    for (const Font* with : {font.get(), static_cast<const Font*>(nullptr), font.get()}) {
      kept.SetLeft(kept.Left() + 3);
      Label fresh("fresh", -1, design);
      fresh.SetLeft(kept.Left());
      const PixelRect reach = LightweightBounds(kept, with, scale);
      EXPECT_EQ(Edges(reach), Edges(LightweightBounds(fresh, with, scale))) << scale;
      EXPECT_EQ(LabelPlace(kept, with).width, LabelPlace(fresh, with).width);
      PixelRect atOrigin = reach;
      atOrigin.left -= WholePixels(kept.Left());
      atOrigin.right -= WholePixels(kept.Left());
      seen.insert(Edges(atOrigin));
    }
  }
  EXPECT_GE(seen.size(), 3u);  // the font and the scale do change what a label reaches
}

}  // namespace
}  // namespace kansu
