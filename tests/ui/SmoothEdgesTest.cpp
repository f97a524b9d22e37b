// The window's labels and the dot show smoothed edges at every scale: each pixel of a caption
// or of the dot is its colour blended on what the lesson lays under it (the board's green, the
// palette band), by how much of the pixel it covers, and no other colour. Held at 100 % and at
// 200 %, at each of the screen's pixel ratios this test runs at.
#include <gtest/gtest.h>

#include <QTest>

#include "RunningForm.h"
#include "board/DeviceGeometry.h"
#include "toolkit/PaintedParts.h"
#include "toolkit/Shape.h"

namespace kansu {
namespace {

using test::RunningForm;

constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kBoard = 0x008000;
constexpr Colour kBand = 0x004000;  // the palette's band, Line1
constexpr Colour kRed = 0x0000FF;
constexpr Colour kYellow = 0x00FFFF;  // the palette's outlines
constexpr Colour kNothing = 0x000000;  // no line beneath: nothing on the board is black

// How much of `over` a pixel carries on `under` (0 … 255), or −1 when it is no blend of the
// two.
int CoverageOf(PixelImage::Pixel pixel, Colour over, Colour under) {
  for (int coverage = 0; coverage <= 255; ++coverage) {
    if (PixelImage::Blend(PixelImage::ToPixel(over), PixelImage::ToPixel(under),
                          static_cast<unsigned>(coverage)) == pixel) {
      return coverage;
    }
  }
  return -1;
}

struct Seen {
  int partly = 0;  // pixels between the two colours
  int whole = 0;   // pixels wholly of the control's colour
  int other = 0;   // pixels of neither colour nor between them
};

// The device pixels of the board's logical rectangle `rect` as the window shows them; a pixel
// of `beneath` (a line under the control, showing where the control does not reach) is left
// out.
Seen Look(RunningForm& running, const PixelRect& rect, Colour over, Colour under,
          Colour beneath) {
  const PictureBox& board = running.Form().kokuban();
  const PixelImage& shown = running.Shown(*running.WidgetOf(board));
  const DeviceScale device{board.Image().Scale()};
  const int border = PictureBox::kBorderPixels;
  const PixelRect cover =
      device.Inside({rect.left + border, rect.top + border, rect.right + border,
                     rect.bottom + border})
          .Intersected(shown.Bounds());
  Seen seen;
  for (int y = cover.top; y < cover.bottom; ++y) {
    for (int x = cover.left; x < cover.right; ++x) {
      if (shown.At(x, y) == PixelImage::ToPixel(beneath)) continue;
      const int coverage = CoverageOf(shown.At(x, y), over, under);
      if (coverage < 0) {
        ++seen.other;
      } else if (coverage == 255) {
        ++seen.whole;
      } else if (coverage > 0) {
        ++seen.partly;
      }
    }
  }
  return seen;
}

PixelRect PlaceOf(const Label& label, const Font* font) {
  const PixelPlace place = LabelPlace(label, font);
  return {place.left, place.top, place.left + place.width, place.top + place.height};
}

void ZoomTo(RunningForm& running, int percent) {
  while (running.View().Zoom().Percent() < percent) {
    QTest::keyClick(&running.View().Widget(), Qt::Key_Plus, Qt::ControlModifier);
  }
  running.Grab();  // a paint of the whole window at the new scale
}

TEST(SmoothEdges, LabelsAndTheDotBlendOnWhatLiesUnderThem) {
  RunningForm running;
  Form1& form = running.Form();
  const Font* font = WindowFont(form.form());
  ASSERT_NE(font, nullptr);
  for (const int percent : {100, 200}) {
    ZoomTo(running, percent);
    const double scale = form.kokuban().Image().Scale();
    // 「点Ｐが動いた距離χ」 on its own green, the palette's 「5cm」 on the band (by its
    // piece's yellow outline), the dot on the board (on side AB, white): many partly covered
    // pixels, the rest of the control's colour or of what is under it, and nothing else. The
    // palette's small caption has strokes thinner than a pixel at 100 %: all edge there.
    const struct {
      const char* what;
      PixelRect place;
      Colour over, under, beneath;
      int partlyAtLeast;
      int wholeAtLeast;
    } rows[] = {
        {"Label1", PlaceOf(form.Label1(), font), kWhite, kBoard, kNothing, 150, 100},
        {"Label8(0)", PlaceOf(form.Label8(0), font), kWhite, kBand, kYellow, 12, 0},
        {"Shape1", [&] {
           const PixelPlace dot = form.RedDot().Circle();
           return PixelRect{dot.left, dot.top, dot.left + dot.width, dot.top + 3};
         }(), kRed, kBoard, kWhite, 2, 2},
    };
    for (const auto& row : rows) {
      const Seen seen = Look(running, row.place, row.over, row.under, row.beneath);
      // Edges grow with the scale, one device pixel deep.
      EXPECT_EQ(seen.other, 0) << row.what << " at " << percent << " %";
      EXPECT_GE(seen.partly, row.partlyAtLeast * scale) << row.what << " at " << percent << " %";
      EXPECT_GE(seen.whole, row.wholeAtLeast) << row.what << " at " << percent << " %";
    }
  }
  QTest::keyClick(&running.View().Widget(), Qt::Key_0, Qt::ControlModifier);
}

}  // namespace
}  // namespace kansu
