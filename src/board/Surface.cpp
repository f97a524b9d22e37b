#include "board/Surface.h"

#include <algorithm>

#include "board/FloodFill.h"
#include "board/Raster.h"
#include "model/Int16.h"
#include "model/NumberText.h"

namespace kansu {

namespace {

// Whole pixels for text positions, held where no integer arithmetic can overflow.
int TextPixel(double coordinate) {
  constexpr double kFar = 1 << 24;
  if (!(coordinate == coordinate)) return static_cast<int>(kFar);  // NaN: off the image
  return static_cast<int>(RoundHalfEven(std::clamp(coordinate, -kFar, kFar)));
}

}  // namespace

Surface::Surface(int width, int height, Colour backColour)
    : image_(width, height, backColour), backColour_(backColour & 0xFFFFFF) {}

long Surface::Point(int x, int y) const {
  if (!image_.Contains(x, y)) return -1;
  return static_cast<long>(PixelImage::ToColour(image_.At(x, y)));
}

void Surface::Cls() {
  const PixelRect changed = image_.Fill(PixelImage::ToPixel(backColour_));
  currentX_ = 0;
  currentY_ = 0;
  Changed(changed);
}

void Surface::Line(double x1, double y1, double x2, double y2) {
  Line(x1, y1, x2, y2, foreColour_);
}

void Surface::Line(double x1, double y1, double x2, double y2, Colour colour) {
  Changed(DrawLine(image_, x1, y1, x2, y2, drawWidth_, PixelImage::ToPixel(colour)));
  currentX_ = x2;
  currentY_ = y2;
}

void Surface::LineStep(double x1, double y1, double dx, double dy) {
  Line(x1, y1, x1 + dx, y1 + dy, foreColour_);
}

void Surface::LineStep(double x1, double y1, double dx, double dy, Colour colour) {
  Line(x1, y1, x1 + dx, y1 + dy, colour);
}

void Surface::LineTo(double x2, double y2) { Line(currentX_, currentY_, x2, y2, foreColour_); }

void Surface::Circle(double x, double y, double radius, float startAngle, float endAngle) {
  Changed(DrawArc(image_, x, y, radius, startAngle, endAngle, drawWidth_,
                  PixelImage::ToPixel(foreColour_)));
  currentX_ = x;
  currentY_ = y;
}

void Surface::Print(std::string_view text) {
  if (font_) {
    Changed(font_->Draw(image_, TextPixel(currentX_), TextPixel(currentY_), text, FontPixels(),
                        PixelImage::ToPixel(foreColour_), fontBold_));
    currentY_ += font_->LineHeight(FontPixels());
  }
  currentX_ = 0;
}

void Surface::PrintNumber(double value) { Print(NumberText(value) + " "); }

void Surface::FloodFill(int x, int y, Colour border) {
  if (fillStyle_ != kansu::FillStyle::Solid) return;
  Changed(FloodFillToBorder(image_, x, y, border, PixelImage::ToPixel(fillColour_), fillScratch_));
}

void Surface::Changed(const PixelRect& rect) {
  if (listener_ && !rect.Empty()) listener_(rect);
}

}  // namespace kansu
