#include "board/Surface.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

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

// How many changes are remembered for AlreadyPainted: a step of the lesson makes a few dozen.
constexpr std::size_t kChangesKept = 512;

bool Overlap(const PixelRect& a, const PixelRect& b) { return !a.Intersected(b).Empty(); }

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
  return {TextPixel(op.a * device.scale), TextPixel(op.b * device.scale), op.c * device.scale,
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

}  // namespace

Surface::Surface(int width, int height, Colour backColour)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      image_(width, height, backColour),
      logical_(0, 0, backColour),
      backColour_(backColour & 0xFFFFFF) {
  history_.Clear(backColour_);
}

long Surface::Point(int x, int y) const {
  const PixelImage& picture = device_.scale == 1 ? image_ : logical_;
  if (!picture.Contains(x, y)) return -1;
  return static_cast<long>(PixelImage::ToColour(picture.At(x, y)));
}

void Surface::SetScale(double scale) {
  scale = std::clamp(scale, kSmallestScale, kLargestScale);
  if (!(scale == scale)) scale = 1;
  const PixelImage::Pixel background = PixelImage::ToPixel(history_.Background());
  if (scale != device_.scale) {
    device_.scale = scale;
    image_ = PixelImage(device_.Extent(width_), device_.Extent(height_), history_.Background());
    logical_ = PixelImage(scale == 1 ? 0 : width_, scale == 1 ? 0 : height_, history_.Background());
  } else {
    image_.Fill(background);
    logical_.Fill(background);
  }
  logicalDrawnSinceCls_ = logical_.Bounds();
  history_.ForEach([this](const DrawOp& op) { Perform(op); });
  ForgetChanges();
  Changed(image_.Bounds());
}

void Surface::SetFont(std::shared_ptr<const Font> font) {
  if (font &&
      std::find(fontsDrawnWith_.begin(), fontsDrawnWith_.end(), font) == fontsDrawnWith_.end()) {
    fontsDrawnWith_.push_back(font);
  }
  font_ = std::move(font);
}

void Surface::Cls() {
  const PixelImage::Pixel back = PixelImage::ToPixel(backColour_);
  // Only what was drawn since the last Cls can differ from its colour; a new colour clears all.
  const PixelRect changed = backColour_ == history_.Background()
                                ? image_.FillRows(drawnSinceCls_.top, drawnSinceCls_.bottom, back)
                                : image_.Fill(back);
  if (backColour_ == history_.Background()) {
    logical_.FillRows(logicalDrawnSinceCls_.top, logicalDrawnSinceCls_.bottom, back);
  } else {
    logical_.Fill(back);
  }
  logicalDrawnSinceCls_ = {};
  history_.Clear(backColour_);
  ForgetChanges();
  currentX_ = 0;
  currentY_ = 0;
  Changed(changed);
  drawnSinceCls_ = {};  // the rows just cleared hold the back colour again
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
    op.font = font_.get();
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
  const DrawingHistory::Earlier earlier = history_.LatestOfShape(op);
  // An earlier copy's reach holds at the scale it was found at: one drawn before the last
  // change of scale (or before the changes known) is found again.
  const PixelRect reach =
      earlier.order != 0 && earlier.order >= changesKnownFrom_ ? earlier.reach : Reach(op);
  if (!AlreadyPainted(earlier, reach)) {
    const PixelRect changed = Perform(op);
    if (!changed.Empty()) NoteChange(device_.LogicalCover(changed));
    Changed(changed);
  }
  history_.Add(std::move(op), reach);
}

PixelRect Surface::Perform(const DrawOp& op) {
  if (device_.scale == 1) return PerformOn(image_, device_, op, fillScratch_);
  const PixelRect logicalChange = PerformOn(logical_, DeviceScale{}, op, logicalFillScratch_);
  logicalDrawnSinceCls_ = logicalDrawnSinceCls_.United(logicalChange);
  NoteChange(logicalChange);
  if (op.kind == DrawOp::Kind::Fill) {
    return FloodFillLikeLogical(image_, device_, op.border, op.pixel, logicalFillScratch_, width_,
                                fillScratch_);
  }
  return PerformOn(image_, device_, op, fillScratch_);
}

void Surface::NoteChange(const PixelRect& logical) {
  if (logical.Empty()) return;
  if (changes_.size() >= kChangesKept) {
    changes_.erase(changes_.begin(), changes_.begin() + kChangesKept / 2);
    changesKnownFrom_ = changes_.front().order;
  }
  changes_.push_back({history_.NextOrder(), logical});
}

void Surface::ForgetChanges() {
  changes_.clear();
  changesKnownFrom_ = history_.NextOrder();
}

bool Surface::AlreadyPainted(const DrawingHistory::Earlier& earlier, const PixelRect& reach) const {
  if (earlier.order == 0 || !earlier.sameColour || earlier.order < changesKnownFrom_) {
    return false;
  }
  for (auto change = changes_.rbegin(); change != changes_.rend() && change->order > earlier.order;
       ++change) {
    if (Overlap(change->logical, reach)) return false;
  }
  return true;
}

PixelRect Surface::Reach(const DrawOp& op) const {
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

PixelRect Surface::PerformOn(PixelImage& image, const DeviceScale& device, const DrawOp& op,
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
      // image is filled like that picture, see Perform).
      return FloodFillToBorder(image, static_cast<int>(op.a), static_cast<int>(op.b), op.border,
                               op.pixel, scratch);
  }
  return {};
}

void Surface::Changed(const PixelRect& rect) {
  if (rect.Empty()) return;
  drawnSinceCls_ = drawnSinceCls_.United(rect);
  if (listener_) listener_(rect);
}

}  // namespace kansu
