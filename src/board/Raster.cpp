#include "board/Raster.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <utility>
#include <vector>

#include "board/DeviceGeometry.h"

namespace kansu {

namespace {

// The pen's square around the path point (x, y).
PixelRect PenRect(int x, int y, int penWidth) {
  const int left = x - penWidth / 2;
  const int top = y - penWidth / 2;
  return {left, top, left + penWidth, top + penWidth};
}

// The pen's squares around the points of a path, written as the spans they make together in
// each row. Consecutive points of an 8-connected path are at most one pixel apart, so their
// squares overlap or touch in every row both cover: a row's span grows while the path's
// squares keep covering it, and is written once when they leave it. The pixels are exactly
// those of the squares stamped one by one, but each is written once, where a pen w pixels wide
// stamped along a path writes most of them w times.
class PenSpans {
 public:
  PenSpans(PixelImage& image, int penWidth, PixelImage::Pixel pixel)
      : image_(image), penWidth_(std::max(penWidth, 1)), pixel_(pixel) {
    // The rows a square can hold open inside the image, each in a slot of its own: a row's
    // slot is its number masked to a power of two, as a division a row would cost more than
    // the span's own update.
    const auto rows =
        std::bit_ceil(static_cast<unsigned>(std::max(std::min(penWidth_, image_.Height()), 1)));
    if (rows > inlineSpans_.size()) wideSpans_.resize(rows);
    spans_ = rows > inlineSpans_.size() ? wideSpans_.data() : inlineSpans_.data();
    slotMask_ = static_cast<int>(rows) - 1;
  }
  PenSpans(const PenSpans&) = delete;
  PenSpans& operator=(const PenSpans&) = delete;

  void At(int x, int y) {
    const int left = x - penWidth_ / 2;
    const int right = left + penWidth_;
    const int top = std::max(y - penWidth_ / 2, 0);
    const int bottom = std::min(y - penWidth_ / 2 + penWidth_, image_.Height());
    const bool follows = started_ && std::abs(x - lastX_) <= 1 && std::abs(y - lastY_) <= 1;
    started_ = true;
    lastX_ = x;
    lastY_ = y;
    if (!follows || top >= bottom) {
      // A jump (a path cut by the image's edge, or samples further apart), or a square above or
      // below the image: nothing open can grow from here.
      WriteRows(openTop_, openBottom_);
      openTop_ = openBottom_ = 0;
      if (top >= bottom) return;
    }
    // The rows this square no longer covers are finished.
    WriteRows(openTop_, std::min(openBottom_, top));
    WriteRows(std::max(openTop_, bottom), openBottom_);
    for (int row = top; row < bottom; ++row) {
      Span& span = SpanOf(row);
      if (row >= openTop_ && row < openBottom_) {
        span.left = std::min(span.left, left);
        span.right = std::max(span.right, right);
      } else {
        span = {left, right};
      }
    }
    openTop_ = top;
    openBottom_ = bottom;
  }

  int PenWidth() const { return penWidth_; }
  // Writes the spans still open; the rectangle that changed.
  PixelRect Finish() {
    WriteRows(openTop_, openBottom_);
    openTop_ = openBottom_ = 0;
    return changed_;
  }

 private:
  struct Span {
    int left, right;
  };
  Span& SpanOf(int row) { return spans_[row & slotMask_]; }
  void WriteRows(int from, int to) {
    for (int row = from; row < to; ++row) {
      const Span& span = SpanOf(row);
      changed_ = changed_.United(image_.FillRow(row, span.left, span.right, pixel_));
    }
  }

  PixelImage& image_;
  int penWidth_;
  PixelImage::Pixel pixel_;
  PixelRect changed_{};
  // The spans of the rows openTop_ … openBottom_ − 1 (inside the image), which the last
  // point's square covers.
  std::array<Span, 16> inlineSpans_{};
  std::vector<Span> wideSpans_;  // for a pen wider than the inline slots
  Span* spans_ = nullptr;
  int slotMask_ = 0;
  int openTop_ = 0;
  int openBottom_ = 0;
  bool started_ = false;
  int lastX_ = 0;
  int lastY_ = 0;
};

// Cuts the segment to the box [left, right] × [top, bottom] (Cohen–Sutherland). An end that
// is moved is put exactly on the box's edge, so a far-off end costs no precision along that
// edge. False when no part of the segment lies inside.
bool ClipSegment(double& x1, double& y1, double& x2, double& y2, double left, double top,
                 double right, double bottom) {
  enum : unsigned { kLeft = 1, kRight = 2, kAbove = 4, kBelow = 8 };
  const auto code = [&](double x, double y) {
    return (x < left ? kLeft : 0u) | (x > right ? kRight : 0u) | (y < top ? kAbove : 0u) |
           (y > bottom ? kBelow : 0u);
  };
  unsigned code1 = code(x1, y1);
  unsigned code2 = code(x2, y2);
  // Each round puts one end on one more edge, so a few rounds always settle it.
  for (int round = 0; round < 8; ++round) {
    if ((code1 | code2) == 0) return true;
    if (code1 & code2) return false;
    const unsigned outside = code1 ? code1 : code2;
    double x = 0;
    double y = 0;
    if (outside & kAbove) {
      x = x1 + (x2 - x1) * ((top - y1) / (y2 - y1));
      y = top;
    } else if (outside & kBelow) {
      x = x1 + (x2 - x1) * ((bottom - y1) / (y2 - y1));
      y = bottom;
    } else if (outside & kLeft) {
      y = y1 + (y2 - y1) * ((left - x1) / (x2 - x1));
      x = left;
    } else {
      y = y1 + (y2 - y1) * ((right - x1) / (x2 - x1));
      x = right;
    }
    if (!std::isfinite(x) || !std::isfinite(y)) return false;
    if (outside == code1) {
      x1 = x;
      y1 = y;
      code1 = code(x1, y1);
    } else {
      x2 = x;
      y2 = y;
      code2 = code(x2, y2);
    }
  }
  return (code1 | code2) == 0;
}

// The 8-connected one-pixel path from (x1, y1) to (x2, y2), both ends included. The walk
// always starts from the same end, so a segment drawn in either direction touches the same
// pixels (an erase drawn backwards covers the line it erases).
template <typename Visit>
void WalkLine(int x1, int y1, int x2, int y2, Visit visit) {
  const bool steep = std::abs(y2 - y1) > std::abs(x2 - x1);
  if (steep) {
    std::swap(x1, y1);
    std::swap(x2, y2);
  }
  if (x1 > x2) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  const int dx = x2 - x1;
  const int dy = std::abs(y2 - y1);
  const int yStep = y1 < y2 ? 1 : -1;
  int error = dx / 2;
  int y = y1;
  for (int x = x1; x <= x2; ++x) {
    if (steep) {
      visit(y, x);
    } else {
      visit(x, y);
    }
    error -= dy;
    if (error < 0) {
      y += yStep;
      error += dx;
    }
  }
}

}  // namespace

namespace {

// Past this many pixels from the image a line is cut to it even when drawn as a part: no
// control of the window lies so far off, and a walk must not run for ever.
constexpr double kWalkReach = 1 << 16;

PixelRect Line(PixelImage& image, double x1, double y1, double x2, double y2, int penWidth,
               PixelImage::Pixel pixel, bool asPart) {
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) {
    return {};
  }
  PenSpans pen(image, penWidth, pixel);
  // A level or upright line is one rectangle however it is cut (below); only a slanting one
  // steps differently from a cut end.
  const bool slanting = WholePixel(x1) != WholePixel(x2) && WholePixel(y1) != WholePixel(y2);
  if (asPart && slanting) {
    const auto near = [&](double x, double y) {
      return x >= -kWalkReach && x <= image.Width() + kWalkReach && y >= -kWalkReach &&
             y <= image.Height() + kWalkReach;
    };
    if (near(x1, y1) && near(x2, y2)) {
      // Walked whole: the stamper leaves out what falls outside the image.
      WalkLine(WholePixel(x1), WholePixel(y1), WholePixel(x2), WholePixel(y2),
               [&](int x, int y) { pen.At(x, y); });
      return pen.Finish();
    }
  }

  // Beyond this margin no pen square can reach the image, so the segment may be cut there
  // first; that keeps huge coordinates from costing time or overflowing integers.
  const double margin = pen.PenWidth() + 2.0;
  const double left = -margin;
  const double top = -margin;
  const double right = image.Width() + margin;
  const double bottom = image.Height() + margin;
  const auto inside = [&](double x, double y) {
    return x >= left && x <= right && y >= top && y <= bottom;
  };
  if (!inside(x1, y1) || !inside(x2, y2)) {
    if (!ClipSegment(x1, y1, x2, y2, left, top, right, bottom)) return {};
  }
  const int px1 = WholePixel(x1), py1 = WholePixel(y1), px2 = WholePixel(x2), py2 = WholePixel(y2);
  if (px1 == px2 || py1 == py2) {
    // Level and upright lines, most of what the program draws: the pen's squares along them
    // make one rectangle.
    const PixelRect first = PenRect(std::min(px1, px2), std::min(py1, py2), pen.PenWidth());
    const PixelRect last = PenRect(std::max(px1, px2), std::max(py1, py2), pen.PenWidth());
    const PixelRect band = first.United(last).Intersected(image.Bounds());
    if (band.Empty()) return {};  // beside the image, within the clip margin
    return image.FillRect(band, pixel);
  }
  WalkLine(px1, py1, px2, py2, [&](int x, int y) { pen.At(x, y); });
  return pen.Finish();
}

// The arc's sample points about its centre, radius × (cos, sin) of each angle. The board
// draws the same arc about a new centre at every step (and at a scale, at two sizes by turns),
// so the last few are kept: the sines and cosines were most of an arc's cost. The sums with
// the centre are done afresh, exactly as they would be without the kept offsets.
struct ArcOffset {
  double x, y;
};
ArcOffset ArcOffsetAt(double radius, double start, double sweep, int count, int k) {
  const double angle = start + sweep * k / count;
  return {radius * std::cos(angle), radius * std::sin(angle)};
}
// Longer arcs (a circle of the window's size has a few thousand) are not kept.
constexpr int kMostKeptSamples = 1 << 14;
const std::vector<ArcOffset>& ArcOffsets(double radius, double start, double sweep, int count) {
  struct Kept {
    double radius = -1, start = 0, sweep = 0;
    int count = -1;
    std::vector<ArcOffset> offsets;
  };
  constexpr std::size_t kKept = 4;
  thread_local std::array<Kept, kKept> kept;
  thread_local std::size_t next = 0;
  for (const Kept& arc : kept) {
    if (arc.radius == radius && arc.start == start && arc.sweep == sweep && arc.count == count) {
      return arc.offsets;
    }
  }
  Kept& arc = kept[next];
  next = (next + 1) % kKept;
  arc.radius = radius;
  arc.start = start;
  arc.sweep = sweep;
  arc.count = count;
  arc.offsets.resize(static_cast<std::size_t>(count) + 1);
  for (int k = 0; k <= count; ++k) arc.offsets[k] = ArcOffsetAt(radius, start, sweep, count, k);
  return arc.offsets;
}

}  // namespace

PixelRect DrawLine(PixelImage& image, double x1, double y1, double x2, double y2, int penWidth,
                   PixelImage::Pixel pixel) {
  return Line(image, x1, y1, x2, y2, penWidth, pixel, false);
}

PixelRect DrawLinePart(PixelImage& image, double x1, double y1, double x2, double y2,
                       int penWidth, PixelImage::Pixel pixel) {
  return Line(image, x1, y1, x2, y2, penWidth, pixel, true);
}

PixelRect DrawArc(PixelImage& image, double cx, double cy, double radius, double startAngle,
                  double endAngle, int penWidth, PixelImage::Pixel pixel) {
  if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(radius) || radius < 0 ||
      !std::isfinite(startAngle) || !std::isfinite(endAngle)) {
    return {};
  }
  constexpr double kTurn = 2 * std::numbers::pi;
  double start = std::fmod(startAngle, kTurn);
  if (start < 0) start += kTurn;
  double end = std::fmod(endAngle, kTurn);
  if (end < 0) end += kTurn;
  if (end <= start) end += kTurn;
  const double sweep = end - start;

  PenSpans pen(image, penWidth, pixel);
  const double reach = radius + pen.PenWidth() + 1;
  if (cx + reach < 0 || cy + reach < 0 || cx - reach > image.Width() ||
      cy - reach > image.Height()) {
    return {};  // the circle lies wholly beside the image
  }
  const double farthestCorner = std::hypot(std::max(std::abs(cx), std::abs(cx - image.Width())),
                                           std::max(std::abs(cy), std::abs(cy - image.Height())));
  if (farthestCorner + pen.PenWidth() + 1 < radius) return {};  // the image lies inside it

  // Samples at most half a pixel apart along the arc, so consecutive rounded points are at
  // most one pixel apart in each direction: the path stays 8-connected.
  constexpr double kMaxSamples = 1 << 22;
  const double samples = std::min(std::ceil(sweep * radius * 2), kMaxSamples);
  const int count = std::max(static_cast<int>(samples), 1);

  const std::vector<ArcOffset>* kept =
      count <= kMostKeptSamples ? &ArcOffsets(radius, start, sweep, count) : nullptr;
  int lastX = 0;
  int lastY = 0;
  for (int k = 0; k <= count; ++k) {
    const ArcOffset offset = kept ? (*kept)[k] : ArcOffsetAt(radius, start, sweep, count, k);
    const int x = WholePixel(cx + offset.x);
    const int y = WholePixel(cy - offset.y);
    if (k > 0 && x == lastX && y == lastY) continue;
    pen.At(x, y);
    lastX = x;
    lastY = y;
  }
  return pen.Finish();
}

}  // namespace kansu
