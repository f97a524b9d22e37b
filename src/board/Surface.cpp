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

constexpr double kSmallestScale = 0.5;
constexpr double kLargestScale = 4;

}  // namespace

Surface::Surface(int width, int height, Colour backColour)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      image_(width, height, backColour),
      backColour_(backColour & 0xFFFFFF) {
  history_.Clear(backColour_);
}

long Surface::Point(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return -1;
  const int deviceX = device_.PixelCentre(x);
  const int deviceY = device_.PixelCentre(y);
  if (!image_.Contains(deviceX, deviceY)) return -1;
  return static_cast<long>(PixelImage::ToColour(image_.At(deviceX, deviceY)));
}

void Surface::SetScale(double scale) {
  scale = std::clamp(scale, kSmallestScale, kLargestScale);
  if (!(scale == scale)) scale = 1;
  if (scale != device_.scale) {
    device_.scale = scale;
    image_ = PixelImage(device_.Extent(width_), device_.Extent(height_), history_.Background());
  } else {
    image_.Fill(PixelImage::ToPixel(history_.Background()));
  }
  history_.ForEach([this](const DrawOp& op) { Perform(op); });
  Changed(image_.Bounds());
}

void Surface::Cls() {
  const PixelRect changed = image_.Fill(PixelImage::ToPixel(backColour_));
  history_.Clear(backColour_);
  currentX_ = 0;
  currentY_ = 0;
  Changed(changed);
}

void Surface::Line(double x1, double y1, double x2, double y2) {
  Line(x1, y1, x2, y2, foreColour_);
}

void Surface::Line(double x1, double y1, double x2, double y2, Colour colour) {
  DrawOp op;
  op.kind = DrawOp::Kind::Line;
  op.pixel = PixelImage::ToPixel(colour);
  op.pen = drawWidth_;
  op.a = x1;
  op.b = y1;
  op.c = x2;
  op.d = y2;
  Draw(std::move(op));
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
  DrawOp op;
  op.kind = DrawOp::Kind::Arc;
  op.pixel = PixelImage::ToPixel(foreColour_);
  op.pen = drawWidth_;
  op.a = x;
  op.b = y;
  op.c = radius;
  op.startAngle = startAngle;
  op.endAngle = endAngle;
  Draw(std::move(op));
  currentX_ = x;
  currentY_ = y;
}

void Surface::Print(std::string_view text) {
  if (font_) {
    DrawOp op;
    op.kind = DrawOp::Kind::Text;
    op.pixel = PixelImage::ToPixel(foreColour_);
    op.pen = fontBold_ ? 1 : 0;
    op.a = TextPixel(currentX_);
    op.b = TextPixel(currentY_);
    op.c = FontPixels();
    op.text = text;
    op.font = font_;
    Draw(std::move(op));
    currentY_ += font_->LineHeight(FontPixels());
  }
  currentX_ = 0;
}

void Surface::PrintNumber(double value) { Print(NumberText(value) + " "); }

void Surface::FloodFill(int x, int y, Colour border) {
  if (fillStyle_ != kansu::FillStyle::Solid) return;
  DrawOp op;
  op.kind = DrawOp::Kind::Fill;
  op.pixel = PixelImage::ToPixel(fillColour_);
  op.a = x;
  op.b = y;
  op.border = border;
  Draw(std::move(op));
}

void Surface::Draw(DrawOp op) {
  Changed(Perform(op));
  history_.Add(std::move(op));
}

PixelRect Surface::Perform(const DrawOp& op) {
  switch (op.kind) {
    case DrawOp::Kind::Line: {
      const int pen = device_.Pen(op.pen);
      return DrawLine(image_, device_.Path(op.a, op.pen, pen), device_.Path(op.b, op.pen, pen),
                      device_.Path(op.c, op.pen, pen), device_.Path(op.d, op.pen, pen), pen,
                      op.pixel);
    }
    case DrawOp::Kind::Arc: {
      const int pen = device_.Pen(op.pen);
      return DrawArc(image_, device_.Path(op.a, op.pen, pen), device_.Path(op.b, op.pen, pen),
                     op.c * device_.scale, op.startAngle, op.endAngle, pen, op.pixel);
    }
    case DrawOp::Kind::Text: {
      // A bold overstrike is one logical pixel, so as many device pixels to the right.
      const int strike = op.pen != 0 ? device_.Pen(1) : 0;
      return op.font->Draw(image_, TextPixel(op.a * device_.scale),
                           TextPixel(op.b * device_.scale), op.text, op.c * device_.scale,
                           op.pixel, strike);
    }
    case DrawOp::Kind::Fill:
      return FloodFillToBorder(image_, device_.PixelCentre(static_cast<int>(op.a)),
                               device_.PixelCentre(static_cast<int>(op.b)), op.border, op.pixel,
                               fillScratch_);
  }
  return {};
}

void Surface::Changed(const PixelRect& rect) {
  if (listener_ && !rect.Empty()) listener_(rect);
}

}  // namespace kansu
