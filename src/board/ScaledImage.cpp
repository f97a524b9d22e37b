#include "board/ScaledImage.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "board/Raster.h"

namespace kansu {

namespace {

constexpr double kSmallestScale = 0.5;
constexpr double kLargestScale = 4;

PixelRect Moved(const PixelRect& rect, int dx, int dy) {
  if (rect.Empty()) return {};
  return {rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

// Where and how a text is drawn on an image at a device scale: its cell's top-left in device
// pixels, its em in device pixels, and its bold overstrike, one logical pixel so as many
// device pixels to the right.
struct DeviceText {
  int x, y;
  double em;
  int strike;
};

DeviceText DeviceTextOf(const DeviceScale& device, const DrawOp& op) {
  return {WholePixel(op.a * device.scale), WholePixel(op.b * device.scale), op.c * device.scale,
          op.pen != 0 ? device.Pen(1) : 0};
}

// Whole pixels around a span of logical coordinates, with `margin` more on each side, held
// where no integer arithmetic can overflow.
std::pair<int, int> Around(double from, double to, double margin) {
  constexpr double kFar = 1 << 24;
  const double low = std::min(from, to) - margin;
  const double high = std::max(from, to) + margin;
  if (!(low == low) || !(high == high)) return {static_cast<int>(-kFar), static_cast<int>(kFar)};
  return {static_cast<int>(std::floor(std::clamp(low, -kFar, kFar))),
          static_cast<int>(std::ceil(std::clamp(high, -kFar, kFar)))};
}

PixelRect DrawOn(PixelImage& image, const DeviceScale& device, const DrawOp& op,
                 FloodFillScratch& scratch) {
  switch (op.kind) {
    case DrawOp::Kind::Line: {
      const int pen = device.Pen(op.pen);
      return DrawLine(image, device.Path(op.a, op.pen, pen), device.Path(op.b, op.pen, pen),
                      device.Path(op.c, op.pen, pen), device.Path(op.d, op.pen, pen), pen,
                      op.pixel);
    }
    case DrawOp::Kind::Arc: {
      const int pen = device.Pen(op.pen);
      return DrawArc(image, device.Path(op.a, op.pen, pen), device.Path(op.b, op.pen, pen),
                     op.c * device.scale, op.startAngle, op.endAngle, pen, op.pixel);
    }
    case DrawOp::Kind::Text: {
      const DeviceText text = DeviceTextOf(device, op);
      return op.font->Draw(image, text.x, text.y, op.text, text.em, op.pixel, text.strike);
    }
    case DrawOp::Kind::Fill:
      // The seed is a logical pixel: only the picture at scale 1 is filled from it (a device
      // image is filled like that picture, see ScaledImage::Draw).
      return FloodFillToBorder(image, static_cast<int>(op.a), static_cast<int>(op.b), op.border,
                               op.pixel, scratch);
  }
  return {};
}

}  // namespace

ScaledImage::ScaledImage(int width, int height, Colour back, FirstDrawing first)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      image_(first == FirstDrawing::AtOnce ? width : 0, first == FirstDrawing::AtOnce ? height : 0,
             back),
      logical_(0, 0, back),
      waiting_(first == FirstDrawing::WhenNeeded) {}

void ScaledImage::DrawWaiting(const DrawingHistory& history) {
  if (!waiting_) return;
  waiting_ = false;
  DrawAnew(history);
}

void ScaledImage::DrawAnew(const DrawingHistory& history) {
  const Colour background = history.Background();
  // Images of the right size are cleared in place; others are made anew.
  const auto clearedTo = [background](PixelImage& image, int width, int height) {
    if (image.Width() == width && image.Height() == height) {
      image.Fill(PixelImage::ToPixel(background));
    } else {
      image = PixelImage(width, height, background);
    }
  };
  clearedTo(image_, device_.Extent(width_), device_.Extent(height_));
  clearedTo(logical_, device_.scale == 1 ? 0 : width_, device_.scale == 1 ? 0 : height_);
  logicalDrawnSinceClear_ = logical_.Bounds();
  drawnSinceClear_ = {};
  history.ForEach([this](const DrawOp& op) { Draw(op); });
  drawnSinceClear_ = drawnSinceClear_.United(image_.Bounds());
}

long ScaledImage::Point(int x, int y) const {
  const PixelImage& picture = device_.scale == 1 ? image_ : logical_;
  if (!picture.Contains(x, y)) return -1;
  return static_cast<long>(PixelImage::ToColour(picture.At(x, y)));
}

ScaledImage::Change ScaledImage::Draw(const DrawOp& op) {
  Change change;
  if (waiting_) return change;
  if (device_.scale == 1) {
    change.device = DrawOn(image_, device_, op, fillScratch_);
  } else {
    change.logical = DrawOn(logical_, DeviceScale{}, op, logicalFillScratch_);
    logicalDrawnSinceClear_ = logicalDrawnSinceClear_.United(change.logical);
    change.device = op.kind == DrawOp::Kind::Fill
                        ? FloodFillLikeLogical(image_, device_, op.border, op.pixel,
                                               logicalFillScratch_, width_, fillScratch_)
                        : DrawOn(image_, device_, op, fillScratch_);
  }
  drawnSinceClear_ = drawnSinceClear_.United(change.device);
  return change;
}

PixelRect ScaledImage::Reach(const DrawOp& op) const {
  // Lines and arcs with generous margins: a device pen is rounded up and placed to the
  // nearest device pixel.
  switch (op.kind) {
    case DrawOp::Kind::Line: {
      const double margin = op.pen + 2;
      const auto [left, right] = Around(op.a, op.c, margin);
      const auto [top, bottom] = Around(op.b, op.d, margin);
      return {left, top, right, bottom};
    }
    case DrawOp::Kind::Arc: {
      const double margin = std::abs(op.c) + op.pen + 2;
      const auto [left, right] = Around(op.a, op.a, margin);
      const auto [top, bottom] = Around(op.b, op.b, margin);
      return {left, top, right, bottom};
    }
    case DrawOp::Kind::Text: {
      // Exactly what the font's glyphs cover at the size drawn: on the designed picture, and
      // at another scale the logical pixels that the device image's glyphs lie in (each glyph
      // and each advance is rounded there on its own).
      const PixelRect picture = Moved(op.font->InkBounds(op.text, op.c, op.pen),
                                      static_cast<int>(op.a), static_cast<int>(op.b));
      if (device_.scale == 1) return picture;
      const DeviceText text = DeviceTextOf(device_, op);
      const PixelRect ink = op.font->InkBounds(op.text, text.em, text.strike);
      if (ink.Empty()) return picture;
      return picture.United(device_.LogicalCover(Moved(ink, text.x, text.y)));
    }
    case DrawOp::Kind::Fill: break;
  }
  return {std::numeric_limits<int>::min() / 2, std::numeric_limits<int>::min() / 2,
          std::numeric_limits<int>::max() / 2, std::numeric_limits<int>::max() / 2};
}

PixelRect ScaledImage::Clear(Colour back, Colour lastBack) {
  if (waiting_) return {};
  const PixelImage::Pixel pixel = PixelImage::ToPixel(back);
  const bool sameColour = back == lastBack;
  const PixelRect changed =
      sameColour ? image_.FillRows(drawnSinceClear_.top, drawnSinceClear_.bottom, pixel)
                 : image_.Fill(pixel);
  if (sameColour) {
    logical_.FillRows(logicalDrawnSinceClear_.top, logicalDrawnSinceClear_.bottom, pixel);
  } else {
    logical_.Fill(pixel);
  }
  drawnSinceClear_ = {};
  logicalDrawnSinceClear_ = {};
  return changed;
}

void ScaledImage::Redraw(double scale, const DrawingHistory& history) {
  scale = std::clamp(scale, kSmallestScale, kLargestScale);
  if (!(scale == scale)) scale = 1;
  device_.scale = scale;
  if (!waiting_) DrawAnew(history);  // a waiting image is drawn at the scale once needed
}

}  // namespace kansu
