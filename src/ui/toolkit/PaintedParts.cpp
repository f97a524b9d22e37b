#include "ui/toolkit/PaintedParts.h"

#include <algorithm>
#include <cmath>

#include "board/DeviceScale.h"
#include "board/Raster.h"
#include "ui/toolkit/Label.h"
#include "ui/toolkit/LineControl.h"
#include "ui/toolkit/Pixels.h"
#include "ui/toolkit/Shape.h"
#include "ui/toolkit/TextBox.h"
#include "ui/toolkit/Twips.h"

namespace kansu {

namespace {

constexpr int kBorder = PictureBox::kBorderPixels;
// The sunken border: dark above and left, light below and right, two pixels deep.
constexpr Colour kBorderOuterDark = 0x808080;
constexpr Colour kBorderInnerDark = 0x404040;
constexpr Colour kBorderLight = 0xC0C0C0;
constexpr Colour kBorderFace = 0xFFFFFF;
// A text box: a white field in a one-pixel grey frame, its text black.
constexpr Colour kFieldFrame = 0x7A7A7A;

// Draws in logical pixels of a box's outer place on an image of its own, `scale` device
// pixels to each.
class BoxCanvas {
 public:
  BoxCanvas(PixelImage& image, int scale) : image_(image), scale_(scale) {}

  void Fill(int left, int top, int width, int height, Colour colour) {
    image_.FillRect({left * scale_, top * scale_, (left + width) * scale_, (top + height) * scale_},
                    PixelImage::ToPixel(colour));
  }
  // A line of `width` logical pixels between two points of the box's drawable area, with the
  // square pen of the program's rasteriser, each end on the device pixel edge that the
  // scaled logical pen ends on.
  void Line(double x1, double y1, double x2, double y2, int width, Colour colour) {
    const DeviceScale device{static_cast<double>(scale_)};
    const int pen = device.Pen(width);
    const auto at = [&](double coordinate) {
      return device.Path(WholePixels(coordinate) + kBorder, width, pen);
    };
    DrawLine(image_, at(x1), at(y1), at(x2), at(y2), pen, PixelImage::ToPixel(colour));
  }
  void Text(const Font& font, const std::string& text, int left, int top, double emPixels,
            bool bold, Colour colour) {
    font.Draw(image_, left * scale_, top * scale_, text, emPixels * scale_,
              PixelImage::ToPixel(colour), bold ? scale_ : 0);
  }
  // A circle filling the square (left, top, size): every device pixel whose middle lies
  // within it, those within a logical pixel of its edge in the border colour.
  void Circle(int left, int top, int size, Colour border, Colour fill) {
    const double radius = size * scale_ / 2.0;
    const double cx = left * scale_ + radius;
    const double cy = top * scale_ + radius;
    for (int y = top * scale_; y < (top + size) * scale_; ++y) {
      for (int x = left * scale_; x < (left + size) * scale_; ++x) {
        if (!image_.Contains(x, y)) continue;
        const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
        if (d > radius) continue;
        image_.Set(x, y, PixelImage::ToPixel(d > radius - scale_ ? border : fill));
      }
    }
  }

 private:
  PixelImage& image_;
  int scale_;
};

void DrawLabel(BoxCanvas& canvas, const Label& label, const Font& font) {
  if (!label.Visible()) return;
  const Label::Design& look = label.Look();
  const double em = PointsToPixels(look.font.points);
  const int left = WholePixels(label.Left()) + kBorder;
  const int top = WholePixels(label.Top()) + kBorder;
  int width = WholePixels(look.rect.width);
  int height = WholePixels(look.rect.height);
  if (look.autoSize) {
    width = font.TextWidth(look.caption, em, look.font.bold);
    height = font.LineHeight(em);
  }
  if (!look.transparent) canvas.Fill(left, top, width, height, look.backColour);
  canvas.Text(font, look.caption, left, top, em, look.font.bold, look.foreColour);
}

void DrawLineControl(BoxCanvas& canvas, const LineControl& line) {
  canvas.Line(line.X1(), line.Y1(), line.X2(), line.Y2(), std::max(line.Look().width, 1),
              line.Look().colour);
}

void DrawShape(BoxCanvas& canvas, const Shape& shape) {
  const PixelPlace circle = shape.Circle();
  canvas.Circle(circle.left + kBorder, circle.top + kBorder, circle.width,
                shape.Look().borderColour, shape.Look().fillColour);
}

void DrawTextBox(BoxCanvas& canvas, const TextBox& box, const Font& font) {
  const PixelPlace place = WholePixels(box.Look().rect);
  const int left = place.left + kBorder;
  const int top = place.top + kBorder;
  canvas.Fill(left, top, place.width, place.height, kFieldFrame);
  canvas.Fill(left + 1, top + 1, place.width - 2, place.height - 2, 0xFFFFFF);
  const double em = PointsToPixels(box.Look().font.points);
  const int textLeft = left + (place.width - font.TextWidth(box.Text(), em, false)) / 2;
  const int textTop = top + (place.height - font.LineHeight(em)) / 2;
  canvas.Text(font, box.Text(), textLeft, textTop, em, false, 0x000000);
}

void DrawBorder(BoxCanvas& canvas, int w, int h) {
  canvas.Fill(0, 0, w, h, kBorderFace);
  canvas.Fill(0, 0, w - 1, 1, kBorderOuterDark);
  canvas.Fill(0, 0, 1, h - 1, kBorderOuterDark);
  canvas.Fill(1, 1, w - 3, 1, kBorderInnerDark);
  canvas.Fill(1, 1, 1, h - 3, kBorderInnerDark);
  canvas.Fill(1, h - 2, w - 2, 1, kBorderLight);
  canvas.Fill(w - 2, 1, 1, h - 2, kBorderLight);
}

}  // namespace

PixelImage KeptImageAt(const PictureBox& box, int scale) {
  const Surface& kept = box.Image();
  if (kept.Scale() == scale) return kept.Image();
  Surface copy = kept;
  copy.SetChangeListener(nullptr);
  copy.SetScale(scale);
  return copy.Image();
}

void DrawPaintedParts(PixelImage& target, int left, int top, const PictureBox& box, int scale) {
  const int w = WholePixels(box.Look().rect.width);
  const int h = WholePixels(box.Look().rect.height);
  PixelImage image(w * scale, h * scale, kBorderFace);
  BoxCanvas canvas(image, scale);
  DrawBorder(canvas, w, h);

  const PixelImage kept = KeptImageAt(box, scale);
  for (int y = 0; y < kept.Height(); ++y) {
    for (int x = 0; x < kept.Width(); ++x) {
      if (image.Contains(x + kBorder * scale, y + kBorder * scale)) {
        image.Set(x + kBorder * scale, y + kBorder * scale, kept.At(x, y));
      }
    }
  }

  const Font* font = box.Image().TextFont();
  const std::vector<Control*>& children = box.Children();
  // Created first means on top: from the last one back.
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    const Control& child = **it;
    switch (child.Kind()) {
      case ControlKind::Label:
        if (font) DrawLabel(canvas, static_cast<const Label&>(child), *font);
        break;
      case ControlKind::Line: DrawLineControl(canvas, static_cast<const LineControl&>(child)); break;
      case ControlKind::Shape: DrawShape(canvas, static_cast<const Shape&>(child)); break;
      default: break;
    }
  }
  // The windowed controls lie above everything the box paints.
  for (const Control* child : children) {
    if (child->Kind() == ControlKind::TextBox && font) {
      DrawTextBox(canvas, static_cast<const TextBox&>(*child), *font);
    }
  }

  const PixelRect into = PixelRect{left, top, left + image.Width(), top + image.Height()}
                             .Intersected(target.Bounds());
  for (int y = into.top; y < into.bottom; ++y) {
    for (int x = into.left; x < into.right; ++x) target.Set(x, y, image.At(x - left, y - top));
  }
}

}  // namespace kansu
