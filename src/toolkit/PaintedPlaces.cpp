// Where the painted parts lie, in logical pixels: the places the window, the page, the
// teacher's picture and the worksheet all draw them at.
#include <algorithm>

#include "board/DeviceGeometry.h"

#include "toolkit/LineControl.h"
#include "toolkit/PaintedParts.h"
#include "toolkit/Pixels.h"
#include "toolkit/Twips.h"

namespace kansu {

PixelPlace FocusMarkRing(const PixelPlace& mark) {
  const int reach = look::kMarkReach;
  // Moving left and top out by the reach shifts the far edges too, so each size grows by twice the
  // reach.
  return {mark.left - reach, mark.top - reach, mark.width + 2 * reach, mark.height + 2 * reach};
}

// The sunken border: dark above and left, light below and right, two pixels deep.
std::array<BorderBand, 6> SunkenBorder(int w, int h) {
  // At 10 by 10 the dark bands stop at pixel 8 or sooner, and the light ones fill row 8 and column
  // 8 from pixel 1. No band covers row 9 or column 9, so the white face shows there.
  return {{{0, 0, w - 1, 1, look::kBoxBorderOuterDark},
           {0, 0, 1, h - 1, look::kBoxBorderOuterDark},
           {1, 1, w - 3, 1, look::kBoxBorderInnerDark},
           {1, 1, 1, h - 3, look::kBoxBorderInnerDark},
           {1, h - 2, w - 2, 1, look::kBoxBorderLight},
           {w - 2, 1, 1, h - 2, look::kBoxBorderLight}}};
}

void LightweightReach(const std::vector<Control*>& children, const Font* font, double scale,
                      std::vector<PixelRect>& reach) {
  const DeviceScale device{scale};
  reach.clear();
  for (const Control* child : children) {
    // An unpainted child still gets an entry, which keeps each index in step with `children`.
    reach.push_back(PaintedByContainer(child->Kind())
                        ? device.Cover(LightweightBounds(*child, font, scale))
                        : PixelRect{});
  }
}

PixelPlace LabelPlace(const Label& label, const Font* font) {
  const Label::Design& look = label.Look();
  PixelPlace place{WholePixels(label.Left()), WholePixels(label.Top()),
                   WholePixels(look.rect.width), WholePixels(look.rect.height)};
  // Without a font the caption can't be measured, so the design's size stands.
  if (look.autoSize && font) {
    Label::Measures& kept = label.KeptMeasures();
    // Only a different font pointer causes measuring here: whatever changes the caption, points or
    // bold must also reset sizeFont, or the old size is returned.
    if (kept.sizeFont != font) {
      // The em is rounded as in PaintedTextOf, so 8 points measure and paint at 11 pixels.
      const double em = PointsToPixels(look.font.points);
      kept.width = font->TextWidth(look.caption, em, look.font.bold);
      kept.height = font->LineHeight(em);
      kept.sizeFont = font;
    }
    place.width = kept.width;
    place.height = kept.height;
  }
  return place;
}

PaintedText PaintedTextOf(const Label& label, const Font* font) {
  const Label::Design& look = label.Look();
  const PixelPlace place = LabelPlace(label, font);
  return {.caption = look.caption,
          .left = place.left,
          .top = place.top,
          .em = static_cast<double>(PointsToPixels(look.font.points)),
          .bold = look.font.bold,
          .colour = look.foreColour};
}

PaintedLine PaintedLineOf(const LineControl& line) {
  // The ends pass through unrounded, unlike a label's place.
  return {.x1 = line.X1(),
          .y1 = line.Y1(),
          .x2 = line.X2(),
          .y2 = line.Y2(),
          .width = std::max(line.Look().width, 1),
          .colour = line.Look().colour};
}

}  // namespace kansu
