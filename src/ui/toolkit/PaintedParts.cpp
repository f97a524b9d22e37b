/*
 * Redraws a picture box away from the screen, in layers. The outer image gets the border, a second
 * image holds the kept drawing with the painted controls over it, and this is then set inside the
 * border. Text boxes go on top, and the finished picture is copied to the target. The box itself
 * is only read, so a picture at another scale leaves the window as it was.
 */
#include "ui/toolkit/PaintedParts.h"

#include <algorithm>
#include <cmath>

#include "ui/toolkit/Look.h"
#include "ui/toolkit/PaintedControls.h"
#include "ui/toolkit/Pixels.h"
#include "ui/toolkit/TextBox.h"
#include "ui/toolkit/Twips.h"

namespace kansu {

namespace {

constexpr int kBorder = PictureBox::kBorderPixels;

// Draws in logical pixels of a box's outer place on an image of its own, `scale` device
// pixels to each.
class BoxCanvas {
 public:
  BoxCanvas(PixelImage& image, int scale) : image_(image), scale_(scale) {}

  // Edges are scaled, not sizes alone, so rectangles that touch in logical pixels also touch at
  // every scale.
  void Fill(int left, int top, int width, int height, Colour colour) {
    image_.FillRect({left * scale_, top * scale_, (left + width) * scale_, (top + height) * scale_},
                    PixelImage::ToPixel(colour));
  }
  void Text(const Font& font, const std::string& text, int left, int top, double emPixels,
            Colour colour) {
    font.Draw(image_, left * scale_, top * scale_, text, emPixels * scale_,
              PixelImage::ToPixel(colour), 0);
  }

 private:
  PixelImage& image_;
  int scale_;
};

void DrawTextBox(BoxCanvas& canvas, const TextBox& box, const Font& font) {
  const PixelPlace place = WholePixels(box.Look().rect);
  // A child's place counts from inside the border, the canvas from the outer corner, hence the
  // shift.
  const int left = place.left + kBorder;
  const int top = place.top + kBorder;
  canvas.Fill(left, top, place.width, place.height, look::kFieldFrame);
  // One logical pixel smaller on each side, which leaves the frame showing: two device pixels wide
  // at scale 2.
  canvas.Fill(left + 1, top + 1, place.width - 2, place.height - 2, look::kFieldFace);
  const double em = PointsToPixels(box.Look().font.points);
  // Centred in logical pixels and scaled only when drawn: text 25 wide in a box 60 wide starts 17
  // in. Text wider than the box starts to the left of it.
  const int textLeft = left + (place.width - font.TextWidth(box.Text(), em, false)) / 2;
  const int textTop = top + (place.height - font.LineHeight(em)) / 2;
  canvas.Text(font, box.Text(), textLeft, textTop, em, look::kFieldText);
}

}  // namespace

PixelImage KeptImageAt(const PictureBox& box, int scale) {
  const Surface& kept = box.Image();
  if (kept.Scale() == scale) return kept.Image();
  Surface copy = kept;
  // Must come before SetScale, so that changing the copy does not notify the listener of the
  // window's own surface.
  copy.SetChangeListener(nullptr);
  copy.SetScale(scale);
  return copy.Image();
}

void DrawPaintedParts(PixelImage& target, int left, int top, const PictureBox& box, int scale) {
  const int w = WholePixels(box.Look().rect.width);
  const int h = WholePixels(box.Look().rect.height);
  PixelImage image(w * scale, h * scale, look::kBoxFace);
  DrawSunkenBorder(image, {static_cast<double>(scale), 0, 0}, w, h);

  // What the box paints over its kept image stays inside its border, as in the window.
  PixelImage inside = KeptImageAt(box, scale);
  // May be null; the text boxes are then left out below, as the labels are.
  const Font* font = box.Image().TextFont();
  DrawPaintedControls(inside, {static_cast<double>(scale), 0, 0}, box.Children(), font);
  for (int y = 0; y < inside.Height(); ++y) {
    for (int x = 0; x < inside.Width(); ++x) {
      // Drops pixels of a kept image that reaches past the box's outer size.
      if (image.Contains(x + kBorder * scale, y + kBorder * scale)) {
        image.Set(x + kBorder * scale, y + kBorder * scale, inside.At(x, y));
      }
    }
  }

  BoxCanvas canvas(image, scale);
  const std::vector<Control*>& children = box.Children();
  // The windowed controls lie above everything the box paints.
  for (const Control* child : children) {
    if (child->Kind() == ControlKind::TextBox && font) {
      DrawTextBox(canvas, static_cast<const TextBox&>(*child), *font);
    }
  }

  // Cut to the target first, so a box partly outside it is drawn in part: with left at -5, copying
  // starts at target column 0 from the image's column 5.
  const PixelRect into = PixelRect{left, top, left + image.Width(), top + image.Height()}
                             .Intersected(target.Bounds());
  for (int y = into.top; y < into.bottom; ++y) {
    for (int x = into.left; x < into.right; ++x) target.Set(x, y, image.At(x - left, y - top));
  }
}

}  // namespace kansu
