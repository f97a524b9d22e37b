#include "toolkit/PaintedParts.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "board/DeviceGeometry.h"
#include "board/Raster.h"
#include "toolkit/KeptCoverage.h"
#include "toolkit/LightweightBackground.h"
#include "toolkit/LineControl.h"
#include "toolkit/Pixels.h"
#include "toolkit/Shape.h"
#include "toolkit/TextBox.h"
#include "toolkit/Twips.h"

namespace kansu {

namespace {

constexpr int kBorder = PictureBox::kBorderPixels;
// A text box: a white field in a one-pixel grey frame, its text black.
constexpr Colour kFieldFrame = look::kFieldFrame;

// Bold is an overstrike of one logical pixel, as many device pixels as it covers.
int BoldStrike(double scale) { return std::max(1, static_cast<int>(std::lround(scale))); }

// Draws in logical pixels on an image at a device scale, logical (0, 0) at device pixel
// (originX, originY) of the image (which may lie outside it).
class Canvas {
 public:
  Canvas(PixelImage& image, double scale, int originX, int originY)
      : image_(image), scale_(scale), originX_(originX), originY_(originY) {}

  int X(int logical) const { return originX_ + DeviceScale{scale_}.Edge(logical); }
  int Y(int logical) const { return originY_ + DeviceScale{scale_}.Edge(logical); }

  void Fill(int left, int top, int width, int height, Colour colour) {
    image_.FillRect({X(left), Y(top), X(left + width), Y(top + height)},
                    PixelImage::ToPixel(colour));
  }
  // A line of `width` logical pixels with the square pen of the program's rasteriser, each end
  // on the device pixel edge that the scaled logical pen ends on, as the kept images draw it.
  void Line(double x1, double y1, double x2, double y2, int width, Colour colour) {
    const DeviceScale device{scale_};
    const int pen = device.Pen(width);
    // Rounded to a device pixel before the part's origin is added, so that a half falls the
    // same way in every part.
    const auto at = [&](double coordinate, int origin) {
      return static_cast<double>(WholePixel(device.Path(WholePixels(coordinate), width, pen)) +
                                 origin);
    };
    DrawLinePart(image_, at(x1, originX_), at(y1, originY_), at(x2, originX_), at(y2, originY_),
                 pen, PixelImage::ToPixel(colour));
  }
  // Aliased text, as the text box's field shows it.
  void Text(const Font& font, const std::string& text, int left, int top, double emPixels,
            bool bold, Colour colour) {
    font.Draw(image_, X(left), Y(top), text, emPixels * scale_, PixelImage::ToPixel(colour),
              bold ? BoldStrike(scale_) : 0);
  }
  // A label's caption with its edges smoothed on `back`, from the coverage the label keeps
  // for the font and the scale.
  void SmoothText(const Font& font, const Label& label, const PaintedText& text, Colour back) {
    const Label::Measures& kept =
        KeptCoverage(font, label, scale_, text.em * scale_, text.bold ? BoldStrike(scale_) : 0,
                     PixelImage::ToPixel(text.colour), PixelImage::ToPixel(back));
    const int x = X(text.left), y = Y(text.top);
    const PixelRect reach = kept.coverage.reach;
    const PixelRect area =
        PixelRect{reach.left + x, reach.top + y, reach.right + x, reach.bottom + y}.Intersected(
            image_.Bounds());
    const int width = reach.right - reach.left;
    const int left = x + reach.left, top = y + reach.top;
    for (const Label::Measures::Run& run : kept.coveredRuns) {
      const int py = top + run.row;
      if (py < area.top) continue;
      if (py >= area.bottom) break;
      const int from = std::max(left + run.left, area.left);
      const int to = std::min(left + run.right, area.right);
      if (from >= to) continue;
      const std::size_t i = static_cast<std::size_t>(run.row) * width + (from - left);
      std::copy_n(kept.blended.data() + i, to - from, image_.Row(py) + from);
    }
  }
  // A circle filling the square (left, top, size), its band within a logical pixel of the edge
  // in the border colour, smoothed on `back`: a device pixel takes as much of the circle's
  // colour as the circle covers of it, taken as how far its middle lies inside the edge (half
  // a pixel either way of the edge blends), and the band meets the fill the same way.
  void Circle(int left, int top, int size, Colour border, Colour fill, Colour back) {
    const double radius = size * scale_ / 2.0;
    const double cx = X(left) + radius;
    const double cy = Y(top) + radius;
    const PixelImage::Pixel borderPixel = PixelImage::ToPixel(border);
    const PixelImage::Pixel fillPixel = PixelImage::ToPixel(fill);
    const PixelImage::Pixel backPixel = PixelImage::ToPixel(back);
    const auto share = [](double inside) {
      return static_cast<unsigned>(std::lround(std::clamp(inside + 0.5, 0.0, 1.0) * 255));
    };
    const int bottom = std::min(Y(top + size), image_.Height());
    const int right = std::min(X(left + size), image_.Width());
    for (int y = std::max(Y(top), 0); y < bottom; ++y) {
      for (int x = std::max(X(left), 0); x < right; ++x) {
        const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
        const unsigned covered = share(radius - d);
        if (covered == 0) continue;
        const PixelImage::Pixel colour =
            PixelImage::Blend(fillPixel, borderPixel, share(radius - scale_ - d));
        image_.Set(x, y, PixelImage::Blend(colour, backPixel, covered));
      }
    }
  }

 private:
  PixelImage& image_;
  double scale_;
  int originX_, originY_;
};

double EmPixels(const FontSpec& font) { return PointsToPixels(font.points); }

PixelRect PlaceRect(const PixelPlace& place) {
  return {place.left, place.top, place.left + place.width, place.top + place.height};
}

// True when none of the label's pixels can fall in the rows of `bounds` (device pixels): a
// caption's glyphs stay within two ems below its top and one above (an em is more than a
// line), and its box, at a fixed height, within its own place.
bool OutsideRows(const Label& label, const DeviceScale& device, const PixelRect& bounds) {
  if (!label.Visible()) return true;
  const Label::Design& look = label.Look();
  const int em = static_cast<int>(std::ceil(EmPixels(look.font))) + 2;
  const int top = WholePixels(label.Top());
  const int bottom = top + std::max(2 * em, WholePixels(look.rect.height) + 1);
  const PixelRect rows = device.Cover({0, top - em, 1, bottom});
  return rows.bottom <= bounds.top || rows.top >= bounds.bottom;
}

// `under` is what the lesson lays beneath the label (LightweightBackground).
void DrawLabel(Canvas& canvas, const Label& label, const Font& font, Colour under) {
  if (!label.Visible()) return;
  const Label::Design& look = label.Look();
  const PixelPlace place = LabelPlace(label, &font);
  if (!look.transparent) {
    canvas.Fill(place.left, place.top, place.width, place.height, look.backColour);
  }
  const PaintedText text = PaintedTextOf(label, &font);
  canvas.SmoothText(font, label, text, look.transparent ? under : look.backColour);
}

void DrawLineControl(Canvas& canvas, const LineControl& line) {
  const PaintedLine painted = PaintedLineOf(line);
  canvas.Line(painted.x1, painted.y1, painted.x2, painted.y2, painted.width, painted.colour);
}

void DrawShape(Canvas& canvas, const Shape& shape, Colour under) {
  const PixelPlace circle = shape.Circle();
  canvas.Circle(circle.left, circle.top, circle.width, shape.Look().borderColour,
                shape.Look().fillColour, under);
}

void DrawTextBox(Canvas& canvas, const TextBox& box, const Font& font) {
  const PixelPlace place = WholePixels(box.Look().rect);
  canvas.Fill(place.left, place.top, place.width, place.height, kFieldFrame);
  canvas.Fill(place.left + 1, place.top + 1, place.width - 2, place.height - 2, look::kFieldFace);
  const double em = EmPixels(box.Look().font);
  const int textLeft = place.left + (place.width - font.TextWidth(box.Text(), em, false)) / 2;
  const int textTop = place.top + (place.height - font.LineHeight(em)) / 2;
  canvas.Text(font, box.Text(), textLeft, textTop, em, false, look::kFieldText);
}

// The border's two pixels all round on the white face, then its bands: drawn last, so that
// nothing painted in the box reaches over its border, as the window clips it.
void DrawBorder(Canvas& outer, int w, int h) {
  outer.Fill(0, 0, w, kBorder, kBoxFace);
  outer.Fill(0, h - kBorder, w, kBorder, kBoxFace);
  outer.Fill(0, 0, kBorder, h, kBoxFace);
  outer.Fill(w - kBorder, 0, kBorder, h, kBoxFace);
  for (const BorderBand& band : SunkenBorder(w, h)) {
    outer.Fill(band.left, band.top, band.width, band.height, band.colour);
  }
}

// Copies `from` into `to` with from's (0, 0) at to's (left, top), rows at a time.
void Copy(const PixelImage& from, PixelImage& to, int left, int top) {
  const PixelRect into =
      PixelRect{left, top, left + from.Width(), top + from.Height()}.Intersected(to.Bounds());
  if (into.Empty()) return;
  const std::size_t bytes =
      static_cast<std::size_t>(into.right - into.left) * sizeof(PixelImage::Pixel);
  for (int y = into.top; y < into.bottom; ++y) {
    std::memcpy(to.Row(y) + into.left, from.Row(y - top) + (into.left - left), bytes);
  }
}

// The logical pixels a label's drawing at `scale` may reach, relative to its place's top-left.
PixelRect LabelReach(const Label& label, const PixelPlace& place, const Font* font,
                     double scale) {
  PixelRect bounds{0, 0, place.width + 1, place.height + 1};
  if (!font) return bounds;
  // The text drawn at the scale is a few device pixels wider or taller than scaled, and its
  // smoothed edges reach wherever a glyph's box does, which may be past its advance.
  const Label::Design& look = label.Look();
  const double em = EmPixels(look.font) * scale;
  const int strike = look.font.bold ? BoldStrike(scale) : 0;
  const int width = static_cast<int>(
      std::ceil((font->TextWidth(look.caption, em, false) + strike) / scale));
  const int height = static_cast<int>(std::ceil(font->LineHeight(em) / scale));
  const PixelRect ink = font->InkBounds(look.caption, em, strike);
  bounds = bounds.United({0, 0, width + 1, height + 1});
  if (!ink.Empty()) {
    bounds = bounds.United({static_cast<int>(std::floor(ink.left / scale)) - 1,
                            static_cast<int>(std::floor(ink.top / scale)) - 1,
                            static_cast<int>(std::ceil(ink.right / scale)) + 1,
                            static_cast<int>(std::ceil(ink.bottom / scale)) + 1});
  }
  return bounds;
}

}  // namespace

void DrawFocusMark(PixelImage& target, int left, int top, const PixelPlace& ring, double scale) {
  const DeviceScale device{scale};
  const auto fill = [&](int x, int y, int w, int h, Colour colour) {
    target.FillRect({device.Edge(x) - left, device.Edge(y) - top, device.Edge(x + w) - left,
                     device.Edge(y + h) - top},
                    PixelImage::ToPixel(colour));
  };
  const auto band = [&](int inset, Colour colour) {
    const int b = look::kMarkBand;
    const int x = ring.left + inset, y = ring.top + inset;
    const int w = ring.width - 2 * inset, h = ring.height - 2 * inset;
    fill(x, y, w, b, colour);
    fill(x, y + h - b, w, b, colour);
    fill(x, y + b, b, h - 2 * b, colour);
    fill(x + w - b, y + b, b, h - 2 * b, colour);
  };
  band(0, look::kMarkOuter);
  band(look::kMarkBand, look::kMarkInner);
}

void DrawBoxBorder(PixelImage& target, int left, int top, int width, int height, double scale) {
  Canvas outer(target, scale, -left, -top);
  DrawBorder(outer, width, height);
}

PixelRect LightweightBounds(const Control& control, const Font* font, double scale) {
  switch (control.Kind()) {
    case ControlKind::Label: {
      const auto& label = static_cast<const Label&>(control);
      if (!label.Visible()) return {};
      const PixelPlace place = LabelPlace(label, font);
      Label::Measures& kept = label.KeptMeasures();
      if (kept.reachFont != font || kept.reachScale != scale || !font) {
        const PixelRect reach = LabelReach(label, place, font, scale);
        kept.reachLeft = reach.left;
        kept.reachTop = reach.top;
        kept.reachRight = reach.right;
        kept.reachBottom = reach.bottom;
        kept.reachFont = font;
        kept.reachScale = scale;
      }
      return {place.left + kept.reachLeft, place.top + kept.reachTop,
              place.left + kept.reachRight, place.top + kept.reachBottom};
    }
    case ControlKind::Line: {
      const auto& line = static_cast<const LineControl&>(control);
      // The square pen reaches half its width past the path, and its ends may fall a pixel
      // either way at a scale.
      const int reach = std::max(line.Look().width, 1) / 2 + 2;
      return {WholePixels(std::min(line.X1(), line.X2())) - reach,
              WholePixels(std::min(line.Y1(), line.Y2())) - reach,
              WholePixels(std::max(line.X1(), line.X2())) + reach + 1,
              WholePixels(std::max(line.Y1(), line.Y2())) + reach + 1};
    }
    case ControlKind::Shape: {
      const PixelPlace circle = static_cast<const Shape&>(control).Circle();
      return {circle.left, circle.top, circle.left + circle.width + 1,
              circle.top + circle.height + 1};
    }
    default: return {};
  }
}

const Font* WindowFont(const Window& window) {
  for (const Control* child : window.Children()) {
    if (child->Kind() == ControlKind::PictureBox) {
      if (const Font* font = static_cast<const PictureBox*>(child)->Image().TextFont()) return font;
    }
  }
  return nullptr;
}

PixelImage KeptImageAt(const PictureBox& box, int scale) {
  const Surface& kept = box.Image();
  if (kept.Scale() == scale) return kept.Image();
  Surface copy = kept;
  copy.SetChangeListener(nullptr);
  copy.SetScale(scale);
  return copy.Image();
}

void DrawLightweights(PixelImage& target, int left, int top, const std::vector<Control*>& children,
                      const Font* font, double scale, Colour containerBack,
                      const std::vector<PixelRect>* reach) {
  Canvas canvas(target, scale, -left, -top);
  const DeviceScale device{scale};
  const PixelRect bounds{left, top, left + target.Width(), top + target.Height()};
  // Created first means on top: from the last one back.
  for (std::size_t i = children.size(); i-- > 0;) {
    // The reach first: it is empty for a child not drawn here, and most children lie outside
    // a band, passed over without reading the control itself.
    if (reach && (*reach)[i].Intersected(bounds).Empty()) continue;
    const Control& child = *children[i];
    if (!PaintedByContainer(child.Kind())) continue;
    if (!reach) {
      // Found without asking the font: most of a step's repaints are a few rows.
      if (child.Kind() == ControlKind::Label &&
          OutsideRows(static_cast<const Label&>(child), device, bounds)) {
        continue;
      }
      if (device.Cover(LightweightBounds(child, font, scale)).Intersected(bounds).Empty()) {
        continue;
      }
    }
    switch (child.Kind()) {
      case ControlKind::Label:
        if (font) {
          const auto& label = static_cast<const Label&>(child);
          const Colour under = LightweightBackground(
              children, i, PlaceRect(LabelPlace(label, font)), containerBack);
          DrawLabel(canvas, label, *font, under);
        }
        break;
      case ControlKind::Line:
        DrawLineControl(canvas, static_cast<const LineControl&>(child));
        break;
      case ControlKind::Shape: {
        const auto& shape = static_cast<const Shape&>(child);
        DrawShape(canvas, shape,
                  LightweightBackground(children, i, PlaceRect(shape.Circle()), containerBack));
        break;
      }
      default: break;
    }
  }
}

void DrawBoxFace(PixelImage& target, int left, int top, const PictureBox& box, double scale,
                 const PixelImage& kept, const std::vector<PixelRect>* reach) {
  const int w = WholePixels(box.Look().rect.width);
  const int h = WholePixels(box.Look().rect.height);
  const int inner = DeviceScale{scale}.Edge(kBorder);
  Canvas outer(target, scale, -left, -top);
  Copy(kept, target, inner - left, inner - top);
  // The white face shows only where the kept image does not reach (a pixel at its edges at
  // some scales); the border is drawn over its edge below.
  const PixelRect keptPlace{inner - left, inner - top, inner - left + kept.Width(),
                            inner - top + kept.Height()};
  const PixelRect face{outer.X(kBorder), outer.Y(kBorder), outer.X(w - kBorder),
                       outer.Y(h - kBorder)};
  const PixelImage::Pixel white = PixelImage::ToPixel(kBoxFace);
  target.FillRect({face.left, face.top, face.right, keptPlace.top}, white);
  target.FillRect({face.left, keptPlace.bottom, face.right, face.bottom}, white);
  target.FillRect({face.left, keptPlace.top, keptPlace.left, keptPlace.bottom}, white);
  target.FillRect({keptPlace.right, keptPlace.top, face.right, keptPlace.bottom}, white);
  DrawLightweights(target, left - inner, top - inner, box.Children(), box.Image().TextFont(),
                   scale, box.Image().BackColor(), reach);
  DrawBorder(outer, w, h);
}

void DrawPaintedParts(PixelImage& target, int left, int top, const PictureBox& box, int scale) {
  const int w = WholePixels(box.Look().rect.width);
  const int h = WholePixels(box.Look().rect.height);
  PixelImage image(w * scale, h * scale, kBoxFace);
  DrawBoxFace(image, 0, 0, box, scale, KeptImageAt(box, scale));
  // The windowed controls lie above everything the box paints.
  if (const Font* font = box.Image().TextFont()) {
    Canvas canvas(image, scale, kBorder * scale, kBorder * scale);
    for (const Control* child : box.Children()) {
      if (child->Kind() == ControlKind::TextBox) {
        DrawTextBox(canvas, static_cast<const TextBox&>(*child), *font);
      }
    }
  }
  Copy(image, target, left, top);
}

}  // namespace kansu
