/*
 * Paints labels, line controls and shapes onto an image at any scale, along with a picture box's
 * sunken border and the keyboard focus mark. Each painted control is first reduced to device
 * pixels by small helpers that PaintedBounds shares with the drawing, so a change to one of those
 * helpers moves both together. DrawPaintedControls asks PaintedBounds first and skips what misses
 * the image. Nothing is kept between calls: the controls' live state and the given place decide
 * the result.
 */
#include "ui/toolkit/PaintedControls.h"

#include <algorithm>
#include <cmath>

#include "board/DeviceScale.h"
#include "board/Raster.h"
#include "ui/toolkit/Label.h"
#include "ui/toolkit/LineControl.h"
#include "ui/toolkit/Look.h"
#include "ui/toolkit/Pixels.h"
#include "ui/toolkit/Shape.h"
#include "ui/toolkit/Twips.h"

namespace kansu {

namespace {

// The device pixel a logical coordinate of the place falls on (a whole scale: exactly it).
int DeviceX(const PaintPlace& place, double logical) {
  // Halves round up on both sides of zero: at scale 1.5, 3 becomes 5 and -3 becomes -4. The offset
  // is added after rounding, so moving the place never changes how an edge rounds.
  return place.left + static_cast<int>(std::floor(logical * place.scale + 0.5));
}
int DeviceY(const PaintPlace& place, double logical) {
  return place.top + static_cast<int>(std::floor(logical * place.scale + 0.5));
}

// Scales the edges rather than the size, so that neighbouring rectangles meet without gap or
// overlap. At scale 1.5, a one-pixel rectangle at 1 covers device pixels 2 to 3 and the next one,
// at 2, covers 3 to 5.
PixelRect DeviceRect(const PaintPlace& place, int left, int top, int width, int height) {
  return {DeviceX(place, left), DeviceY(place, top), DeviceX(place, left + width),
          DeviceY(place, top + height)};
}

void Fill(PixelImage& image, const PaintPlace& place, int left, int top, int width, int height,
          Colour colour) {
  image.FillRect(DeviceRect(place, left, top, width, height), PixelImage::ToPixel(colour));
}

// A label's box in logical pixels: its place, or with AutoSize its caption's size in its font.
struct LabelBox {
  int left, top, width, height;
  // Font size in logical pixels; callers multiply it by the scale when they draw or measure ink.
  double em;
};

// The position is the label's live one, while the size comes from its design or, with AutoSize,
// from measuring the caption at the unscaled font size.
LabelBox BoxOf(const Label& label, const Font& font) {
  const Label::Design& look = label.Look();
  const double em = PointsToPixels(look.font.points);
  LabelBox box{WholePixels(label.Left()), WholePixels(label.Top()), WholePixels(look.rect.width),
               WholePixels(look.rect.height), em};
  if (look.autoSize) {
    box.width = font.TextWidth(look.caption, em, look.font.bold);
    box.height = font.LineHeight(em);
  }
  return box;
}

// Bold is the caption drawn again a logical pixel to the right.
int BoldStrike(const Label& label, const PaintPlace& place) {
  // At least one device pixel, so bold still shows at small scales; 1.5 gives 2. Zero means no
  // second strike.
  return label.Look().font.bold ? std::max(1, static_cast<int>(std::lround(place.scale))) : 0;
}

void DrawLabel(PixelImage& image, const PaintPlace& place, const Label& label, const Font& font) {
  if (!label.Visible()) return;
  const Label::Design& look = label.Look();
  const LabelBox box = BoxOf(label, font);
  // The back colour goes down before the caption, which it would otherwise cover.
  if (!look.transparent) Fill(image, place, box.left, box.top, box.width, box.height, look.backColour);
  font.Draw(image, DeviceX(place, box.left), DeviceY(place, box.top), look.caption,
            box.em * place.scale, PixelImage::ToPixel(look.foreColour), BoldStrike(label, place));
}

// A line control's ends in device pixels and its pen: a pen of its width in logical pixels
// (at least one), square, each end on the device pixel edge the scaled logical pen ends on.
struct DeviceLine {
  double x1, y1, x2, y2;
  int pen;
};

// DrawLineControl and PaintedBounds both take their ends from here. The place's offset is added
// after the scaling, so a line keeps its form wherever the image begins.
DeviceLine LineOf(const LineControl& line, const PaintPlace& place) {
  const DeviceScale device{place.scale};
  const int width = std::max(line.Look().width, 1);
  const int pen = device.Pen(width);
  const auto at = [&](double coordinate) {
    return device.Path(WholePixels(coordinate), width, pen);
  };
  return {place.left + at(line.X1()), place.top + at(line.Y1()), place.left + at(line.X2()),
          place.top + at(line.Y2()), pen};
}

void DrawLineControl(PixelImage& image, const PaintPlace& place, const LineControl& line) {
  const DeviceLine ends = LineOf(line, place);
  DrawLine(image, ends.x1, ends.y1, ends.x2, ends.y2, ends.pen,
           PixelImage::ToPixel(line.Look().colour));
}

// The shape's circle: every device pixel whose middle lies within the circle that fills its
// square, those within a logical pixel of its edge in the border colour.
void DrawShape(PixelImage& image, const PaintPlace& place, const Shape& shape) {
  // The circle's width serves as its height too. The centre and radius stay unrounded; only the
  // area to scan is rounded to device pixels and cut to the image, which keeps Set within bounds.
  const PixelPlace circle = shape.Circle();
  const double radius = circle.width * place.scale / 2.0;
  const double cx = place.left + circle.left * place.scale + radius;
  const double cy = place.top + circle.top * place.scale + radius;
  const PixelRect area = DeviceRect(place, circle.left, circle.top, circle.width, circle.width)
                             .Intersected(image.Bounds());
  const PixelImage::Pixel border = PixelImage::ToPixel(shape.Look().borderColour);
  const PixelImage::Pixel fill = PixelImage::ToPixel(shape.Look().fillColour);
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      // Measured from the pixel's middle. With a circle 4 wide at (0, 0) and scale 1, the radius
      // is 2: pixel (0, 0) is 2.12 away and skipped, (1, 0) is 1.58 away and gets the border, (1,
      // 1) is 0.71 away and gets the fill.
      const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
      if (d > radius) continue;
      image.Set(x, y, d > radius - place.scale ? border : fill);
    }
  }
}

}  // namespace

void DrawPaintedControls(PixelImage& image, PaintPlace place, const std::vector<Control*>& controls,
                         const Font* font) {
  // Created first means on top: from the last one back.
  for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
    const Control& control = **it;
    // This test must stay ahead of the switch: without a font a label's bounds are empty, so the
    // label case below never dereferences a null font.
    if (PaintedBounds(control, place, font).Intersected(image.Bounds()).Empty()) continue;
    switch (control.Kind()) {
      case ControlKind::Label: DrawLabel(image, place, static_cast<const Label&>(control), *font); break;
      case ControlKind::Line:
        DrawLineControl(image, place, static_cast<const LineControl&>(control));
        break;
      case ControlKind::Shape: DrawShape(image, place, static_cast<const Shape&>(control)); break;
      default: break;
    }
  }
}

PixelRect PaintedBounds(const Control& control, PaintPlace place, const Font* font) {
  switch (control.Kind()) {
    case ControlKind::Label: {
      const auto& label = static_cast<const Label&>(control);
      if (!font || !label.Visible()) return {};
      const LabelBox box = BoxOf(label, *font);
      // The ink is measured at the scaled size and relative to the drawing point. It may reach
      // past the scaled box, so the result covers both.
      const PixelRect ink = font->InkBounds(label.Look().caption, box.em * place.scale,
                                            BoldStrike(label, place));
      const int x = DeviceX(place, box.left);
      const int y = DeviceY(place, box.top);
      return DeviceRect(place, box.left, box.top, box.width, box.height)
          .United({x + ink.left, y + ink.top, x + ink.right, y + ink.bottom});
    }
    case ControlKind::Line: {
      const DeviceLine ends = LineOf(static_cast<const LineControl&>(control), place);
      // The square pen and a pixel more for the rounding of its ends.
      const int reach = ends.pen + 1;
      // Right and bottom are exclusive, hence the extra 1 there. Ends at 10 and 20 with a pen of 1
      // give 8 to 23.
      return {static_cast<int>(std::floor(std::min(ends.x1, ends.x2))) - reach,
              static_cast<int>(std::floor(std::min(ends.y1, ends.y2))) - reach,
              static_cast<int>(std::ceil(std::max(ends.x1, ends.x2))) + reach + 1,
              static_cast<int>(std::ceil(std::max(ends.y1, ends.y2))) + reach + 1};
    }
    case ControlKind::Shape: {
      const PixelPlace circle = static_cast<const Shape&>(control).Circle();
      const PixelRect rect = DeviceRect(place, circle.left, circle.top, circle.width, circle.width);
      return {rect.left - 1, rect.top - 1, rect.right + 1, rect.bottom + 1};
    }
    default: return {};
  }
}

void DrawFocusMark(PixelImage& image, PaintPlace place, int width, int height) {
  // The top and bottom bands run the full width and the side bands fit between them, so no corner
  // is painted twice.
  const auto ring = [&](int inset, Colour colour) {
    const int w = width - 2 * inset;
    const int h = height - 2 * inset;
    const int band = look::kMarkBand;
    Fill(image, place, inset, inset, w, band, colour);
    Fill(image, place, inset, inset + h - band, w, band, colour);
    Fill(image, place, inset, inset + band, band, h - 2 * band, colour);
    Fill(image, place, inset + w - band, inset + band, band, h - 2 * band, colour);
  };
  ring(0, look::kMarkOuter);
  // Inset by one band, so the white ring starts where the black one ends: black covers pixels 0
  // and 1, white 2 and 3.
  ring(look::kMarkBand, look::kMarkInner);
}

void DrawSunkenBorder(PixelImage& image, PaintPlace place, int w, int h) {
  // The face covers the whole box, so call this before drawing anything that belongs inside it.
  Fill(image, place, 0, 0, w, h, look::kBoxFace);
  Fill(image, place, 0, 0, w - 1, 1, look::kBoxBorderOuterDark);
  Fill(image, place, 0, 0, 1, h - 1, look::kBoxBorderOuterDark);
  Fill(image, place, 1, 1, w - 3, 1, look::kBoxBorderInnerDark);
  Fill(image, place, 1, 1, 1, h - 3, look::kBoxBorderInnerDark);
  // The light bands stop one pixel short of the right and bottom edges, where the white face stays
  // visible. In a box 10 wide, the light column is 8 and column 9 remains white.
  Fill(image, place, 1, h - 2, w - 2, 1, look::kBoxBorderLight);
  Fill(image, place, w - 2, 1, 1, h - 2, look::kBoxBorderLight);
}

}  // namespace kansu
