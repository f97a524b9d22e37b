#include <gtest/gtest.h>

#include <limits>
#include <utility>

#include "board/ScaledImage.h"

namespace kansu {
namespace {

constexpr Colour kBack = 0xC0FFFF;
constexpr Colour kInk = 0x0000FF;

DrawOp LineOp(double x1, double y1, double x2, double y2, int pen, Colour colour = kInk) {
  DrawOp op;
  op.kind = DrawOp::Kind::Line;
  op.pixel = PixelImage::ToPixel(colour);
  op.pen = pen;
  op.a = x1;
  op.b = y1;
  op.c = x2;
  op.d = y2;
  return op;
}

DrawOp FillOp(int x, int y, Colour border, Colour colour) {
  DrawOp op;
  op.kind = DrawOp::Kind::Fill;
  op.pixel = PixelImage::ToPixel(colour);
  op.a = x;
  op.b = y;
  op.border = border;
  return op;
}

DrawingHistory Nothing() {
  DrawingHistory history;
  history.Clear(kBack);
  return history;
}

// A box outlined with pens of two widths and filled green inside.
DrawingHistory OutlinedAndFilledBox() {
  DrawingHistory history = Nothing();
  history.Add(LineOp(4, 4, 30, 4, 2));
  history.Add(LineOp(30, 4, 30, 20, 1));
  history.Add(LineOp(30, 20, 4, 20, 2));
  history.Add(LineOp(4, 20, 4, 4, 1));
  history.Add(FillOp(10, 10, kInk, 0x00FF00));
  return history;
}

bool Same(const PixelImage& a, const PixelImage& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      if (a.At(x, y) != b.At(x, y)) return false;
    }
  }
  return true;
}

// An image drawn when first needed holds no pixels while it waits, whatever is drawn, cleared
// or rescaled; drawn then, it is the image drawn as it went at the scale it was last given.
TEST(ScaledImage, AWaitingImageHoldsNothingUntilDrawnFromTheHistory) {
  const DrawingHistory history = OutlinedAndFilledBox();
  for (const double scale : {1.0, 2.0, 1.25}) {
    ScaledImage waiting(40, 30, kBack, ScaledImage::FirstDrawing::WhenNeeded);
    ScaledImage asItGoes(40, 30, kBack);
    waiting.Clear(0x00FF00, kBack);
    waiting.Redraw(scale, Nothing());
    asItGoes.Redraw(scale, Nothing());
    history.ForEach([&](const DrawOp& op) {
      const ScaledImage::Change change = waiting.Draw(op);
      EXPECT_TRUE(change.device.Empty() && change.logical.Empty());
      asItGoes.Draw(op);
    });
    EXPECT_TRUE(waiting.Waiting());
    EXPECT_EQ(waiting.Image().Width() * waiting.Image().Height(), 0)
        << "no pixels held at scale " << scale;
    EXPECT_EQ(waiting.Point(10, 10), -1);
    EXPECT_EQ(waiting.Width(), 40);
    EXPECT_EQ(waiting.Device().scale, scale);

    waiting.DrawWaiting(history);
    EXPECT_FALSE(waiting.Waiting());
    EXPECT_TRUE(Same(waiting.Image(), asItGoes.Image())) << "at scale " << scale;
    EXPECT_EQ(waiting.Point(10, 10), static_cast<long>(0x00FF00)) << "at scale " << scale;
    // Drawn from then on as it goes: a clear to the same colour clears what was drawn.
    EXPECT_FALSE(waiting.Clear(kBack, kBack).Empty());
    ScaledImage cleared(40, 30, kBack);
    cleared.Redraw(scale, Nothing());
    EXPECT_TRUE(Same(waiting.Image(), cleared.Image())) << "at scale " << scale;
    EXPECT_EQ(waiting.Point(10, 10), static_cast<long>(kBack)) << "at scale " << scale;
  }
}

// A box outlined and filled: drawn at a scale, or drawn at scale 1 and then again at that
// scale from the history, it is the same image; back at scale 1 it is the designed picture.
TEST(ScaledImage, DrawsTheHistoryAgainAsItDrawsIt) {
  const DrawingHistory history = OutlinedAndFilledBox();

  ScaledImage designed(40, 30, kBack);
  history.ForEach([&](const DrawOp& op) { designed.Draw(op); });
  for (const double scale : {1.5, 2.0, 0.75}) {
    ScaledImage direct(40, 30, kBack);
    direct.Redraw(scale, Nothing());
    history.ForEach([&](const DrawOp& op) { direct.Draw(op); });
    ScaledImage again(40, 30, kBack);
    history.ForEach([&](const DrawOp& op) { again.Draw(op); });
    again.Redraw(scale, history);
    EXPECT_EQ(again.Image().Width(), again.Device().Extent(40)) << scale;
    EXPECT_TRUE(Same(direct.Image(), again.Image())) << "at scale " << scale;
    for (const auto& [x, y] : {std::pair{10, 10}, {4, 4}, {35, 25}}) {
      EXPECT_EQ(again.Point(x, y), designed.Point(x, y)) << x << "," << y << " at " << scale;
    }
    again.Redraw(1, history);
    EXPECT_TRUE(Same(again.Image(), designed.Image())) << "back from scale " << scale;
  }
}

// Each draw reports what it changed on the device image and, at another scale, on the
// designed picture beside it; a clear to the colour last cleared to clears only the rows
// drawn on since, and to a new colour all of them.
TEST(ScaledImage, ReportsWhatChangedAndClearsWhatWasDrawn) {
  ScaledImage image(40, 30, kBack);
  image.Redraw(2, Nothing());
  image.Clear(kBack, kBack);  // from here on only what is drawn has to be cleared
  const ScaledImage::Change change = image.Draw(LineOp(10, 12, 20, 12, 1));
  EXPECT_EQ(change.logical.left, 10);
  EXPECT_EQ(change.logical.right, 21);
  EXPECT_EQ(change.logical.top, 12);
  EXPECT_EQ(change.logical.bottom, 13);
  const PixelRect cover = image.Device().LogicalCover(change.device);
  EXPECT_EQ(cover.top, 12);
  EXPECT_EQ(cover.bottom, 13);
  EXPECT_EQ(image.Point(15, 12), static_cast<long>(kInk));
  EXPECT_EQ(image.Point(40, 12), -1);
  EXPECT_TRUE(image.Draw(LineOp(10, 12, 20, 12, 1)).device.Empty()) << "nothing new";

  const PixelRect cleared = image.Clear(kBack, kBack);
  EXPECT_EQ(cleared.top, change.device.top);
  EXPECT_EQ(cleared.bottom, change.device.bottom);
  EXPECT_EQ(cleared.right, image.Image().Width());
  EXPECT_EQ(image.Point(15, 12), static_cast<long>(kBack));
  EXPECT_TRUE(image.Clear(kBack, kBack).Empty());
  const PixelRect recoloured = image.Clear(0x123456, kBack);
  EXPECT_EQ(recoloured.bottom - recoloured.top, image.Image().Height());
  EXPECT_EQ(image.Point(0, 29), 0x123456);
}

// Whatever scale is asked for, the image holds one from 0.5 to 4: a window's zoom cannot ask
// for an image too large to hold, nor for none.
TEST(ScaledImage, HoldsTheScaleToItsBounds) {
  struct Case {
    double asked, held;
  } const cases[] = {{0.1, 0.5}, {9, 4}, {std::numeric_limits<double>::quiet_NaN(), 1}, {1.25, 1.25}};
  for (const Case& c : cases) {
    ScaledImage image(10, 10, kBack);
    image.Redraw(c.asked, Nothing());
    EXPECT_EQ(image.Device().scale, c.held) << c.asked;
  }
}

}  // namespace
}  // namespace kansu
