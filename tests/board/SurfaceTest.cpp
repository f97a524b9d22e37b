#include <gtest/gtest.h>

#include <string>

#include "Ink.h"
#include "TestFont.h"
#include "board/DeviceGeometry.h"
#include "board/Surface.h"

namespace kansu {
namespace {

constexpr Colour kBack = 0xC0FFFF;
constexpr Colour kInk = 0xFF0000;

using test::Ink;
using test::SameImage;

// The pixels of the given colour and their bounding box; every other pixel must be `back`.
Ink InkOf(const Surface& surface, Colour ink, Colour back = kBack) {
  EXPECT_EQ(test::OtherPixels(surface, ink, back), 0) << "stray colours";
  return test::InkOf(surface, ink);
}

Surface TextSurface() {
  Surface surface(200, 60, kBack);
  surface.SetFont(test::JapaneseFont());
  surface.SetForeColor(kInk);
  return surface;
}

TEST(Surface, ClsClearsToTheBackColourAndResetsThePosition) {
  Surface surface(30, 20, 0x008000);
  surface.SetForeColor(0xFFFFFF);
  surface.Line(0, 0, 29, 19);
  EXPECT_EQ(surface.CurrentX(), 29);
  surface.SetBackColor(0x123456);
  surface.Cls();
  EXPECT_EQ(surface.CurrentX(), 0);
  EXPECT_EQ(surface.CurrentY(), 0);
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 30; ++x) ASSERT_EQ(surface.Point(x, y), 0x123456);
  }
  EXPECT_EQ(surface.Point(30, 0), -1);
  EXPECT_EQ(surface.Point(-1, 0), -1);
}

TEST(Surface, TheFourLineFormsDrawTheSameAsTheirAbsoluteForm) {
  Surface expected(40, 40, kBack);
  expected.SetForeColor(kInk);
  expected.Line(5, 5, 30, 5);
  expected.Line(30, 5, 30, 30);
  expected.Line(30, 30, 5, 30, 0x00FF00);

  Surface actual(40, 40, kBack);
  actual.SetForeColor(kInk);
  actual.LineStep(5, 5, 25, 0);
  actual.LineTo(30, 30);
  EXPECT_EQ(actual.CurrentX(), 30);
  EXPECT_EQ(actual.CurrentY(), 30);
  actual.LineStep(30, 30, -25, 0, 0x00FF00);
  EXPECT_EQ(actual.CurrentX(), 5);

  EXPECT_TRUE(SameImage(expected, actual));
}

TEST(Surface, FloodFillPaintsOnlyWithASolidFillStyle) {
  Surface surface(20, 20, kBack);
  surface.SetFillColor(kInk);
  surface.SetFillStyle(FillStyle::Transparent);
  surface.FloodFill(5, 5, 0x000000);
  EXPECT_EQ(surface.Point(5, 5), static_cast<long>(kBack));
  surface.SetFillStyle(FillStyle::Solid);
  surface.FloodFill(5, 5, 0x000000);
  EXPECT_EQ(surface.Point(5, 5), static_cast<long>(kInk));
  EXPECT_EQ(surface.Point(19, 19), static_cast<long>(kInk));
}

TEST(Surface, ReportsEveryChangeWithItsRectangle) {
  Surface surface(50, 50, kBack);
  PixelRect reported{};
  int reports = 0;
  surface.SetChangeListener([&](const PixelRect& rect) {
    reported = rect;
    ++reports;
  });
  surface.SetDrawWidth(2);
  surface.Line(10, 20, 30, 20);
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(reported.left, 9);
  EXPECT_EQ(reported.top, 19);
  EXPECT_EQ(reported.right, 31);
  EXPECT_EQ(reported.bottom, 21);
  surface.Line(-100, -100, -50, -50);  // off the image: nothing changed, nothing reported
  surface.Line(10, 20, 30, 20);        // the same line again changes no pixel
  EXPECT_EQ(reports, 1);
  surface.Cls();  // what changes is the rows where the line was
  EXPECT_EQ(reports, 2);
  EXPECT_EQ(reported.top, 19);
  EXPECT_EQ(reported.bottom, 21);
  EXPECT_EQ(reported.right, 50);
  surface.Cls();
  EXPECT_EQ(reports, 2);
}

// A surface whose image is drawn when needed tells nothing while it waits, as nothing of it
// has been shown; the read that draws it tells nothing either (the reader has it all), and
// from then on each change is told as it is made.
TEST(Surface, AnImageDrawnWhenNeededTellsItsChangesOnlyOnceRead) {
  Surface surface(50, 50, kBack, ScaledImage::FirstDrawing::WhenNeeded);
  int reports = 0;
  PixelRect reported{};
  surface.SetChangeListener([&](const PixelRect& rect) {
    reported = rect;
    ++reports;
  });
  surface.SetDrawWidth(2);
  surface.Line(10, 20, 30, 20);
  surface.SetScale(2);
  surface.Cls();
  surface.Line(10, 30, 30, 30);
  EXPECT_EQ(reports, 0);
  EXPECT_TRUE(surface.ImageWaiting());
  EXPECT_EQ(surface.Point(20, 30), static_cast<long>(0x000000));
  EXPECT_EQ(surface.Point(20, 20), static_cast<long>(kBack));
  EXPECT_EQ(surface.Image().Width(), 100);
  EXPECT_EQ(reports, 0);
  surface.Line(10, 40, 30, 40);
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(reported.left, 18);
  EXPECT_EQ(reported.top, 78);
  EXPECT_EQ(reported.right, 62);
  EXPECT_EQ(reported.bottom, 82);
}

// What is drawn again over itself is left out only where nothing has changed since: a line
// painted over by another is drawn whole again, and a later line that the first one then
// crosses is drawn again over it, as the order of drawing says; a text crossed out is printed
// again whole. At scale 1 and at a fractional one, on the device image and the picture alike.
TEST(Surface, DrawingAgainOverItselfRestoresWhatChangedSince) {
  constexpr Colour kRed = 0x0000FF, kBlue = 0xFF0000, kGreen = 0x00FF00, kBlack = 0x000000;
  for (const double scale : {1.0, 1.5}) {
    Surface surface(60, 40, kBack);
    surface.SetScale(scale);
    surface.SetFont(test::JapaneseFont());
    surface.SetFontSize(9);
    surface.SetDrawWidth(2);
    const DeviceScale device{scale};
    const auto at = [&](int x, int y) {
      const Colour shown =
          PixelImage::ToColour(surface.Image().At(device.PixelCentre(x), device.PixelCentre(y)));
      EXPECT_EQ(static_cast<long>(shown), surface.Point(x, y)) << x << "," << y;
      return shown;
    };
    const auto redraw = [&] {
      surface.Line(5, 20, 55, 20, kRed);
      surface.Line(30, 5, 30, 35, kBlue);
      surface.SetCurrentX(38);
      surface.SetCurrentY(2);
      surface.SetForeColor(kBlack);
      surface.Print("8");
    };
    redraw();
    EXPECT_EQ(at(30, 20), kBlue) << "at scale " << scale;
    const int inkOnce = test::InkOf(surface.Image(), kBlack).count;
    ASSERT_GT(inkOnce, 0);

    surface.Line(10, 10, 10, 30, kGreen);  // across the red line only
    surface.Line(36, 8, 50, 8, kGreen);    // across the text
    redraw();
    EXPECT_EQ(at(10, 20), kRed) << "at scale " << scale;
    EXPECT_EQ(at(30, 20), kBlue) << "at scale " << scale;
    EXPECT_EQ(at(10, 12), kGreen) << "at scale " << scale;
    EXPECT_EQ(test::InkOf(surface.Image(), kBlack).count, inkOnce) << "at scale " << scale;
  }
}

// Lines and arcs beside each edge, across an edge and far off, with thin and wide pens: on a
// small surface each draws exactly the part of it that the same drawing shows on a larger
// surface around it, whatever the coordinates, at scale 1 and at fractional scales near a
// Chromebook's, an iPad's and the desktop's zooms. The larger surface is moved by 128 logical
// pixels; the scales are exact binary fractions, so that the move is a whole number of device
// pixels and costs no rounding.
TEST(Surface, ClipsWhateverTheCoordinatesAtEveryScale) {
  constexpr int kSize = 50;
  constexpr int kShift = 128;
  constexpr double kFar = 1e9;
  struct Shape {
    const char* what;
    int pen;
    bool arc;
    double a, b, c, d;  // a line's two ends, or an arc's centre, radius and sweep
  };
  const Shape shapes[] = {
      {"beside the left edge", 1, false, -3, 10, -3, 20},
      {"beside the right edge", 1, false, 52, 10, 52, 20},
      {"beside the top edge", 1, false, 10, -3, 20, -3},
      {"beside the bottom edge", 1, false, 10, 52, 20, 52},
      {"wide, beside the left edge", 9, false, -6, -20, -6, 70},
      {"wide, beside the right edge", 9, false, 55, -20, 55, 70},
      {"wide, beside the top edge", 9, false, -20, -6, 70, -6},
      {"wide, beside the bottom edge", 9, false, -20, 55, 70, 55},
      {"wide, reaching in over the left edge", 3, false, -1, 10, -1, 20},
      {"wide, reaching in over the bottom edge", 3, false, 10, 50, 20, 50},
      {"slanted across the left edge", 3, false, -4, 10, 20, 30},
      {"slanted across two edges", 5, false, -40, 30, 30, -40},
      {"slanted beside a corner", 7, false, -30, 10, 10, -30},
      {"far off across the image", 2, false, -kFar, 24.5, kFar, 26},
      {"far off along an edge", 4, false, 0, -kFar, 0, kFar},
      {"far off beside the image", 4, false, -kFar, -3, kFar, -3},
      {"arc across the left edge", 3, true, 10, 25, 14, 6.2},
      {"arc across the top edge", 2, true, 25, -5, 12, 0},
      {"arc across the right edge", 5, true, 56, 20, 9, 3},
      {"arc across the bottom edge", 1, true, 30, 58, 15, 6.28},
      {"arc across a corner", 4, true, -2, -2, 20, 1.6},
      {"arc beside the image", 3, true, 25, -30, 20, 6.28},
      {"arc around the image", 2, true, 25, 25, 40, 0},
      {"arc of a fractional centre across an edge", 3, true, 48.5, 24.25, 10.5, 4},
  };
  constexpr Colour kPen = 0x0000FF;
  for (const double scale : {1.0, 0.75, 0.9375, 1.125, 1.5, 2.25}) {
    const DeviceScale device{scale};
    for (const Shape& shape : shapes) {
      Surface small(kSize, kSize, kBack);
      Surface large(kSize + 2 * kShift, kSize + 2 * kShift, kBack);
      for (Surface* surface : {&small, &large}) {
        const double shift = surface == &small ? 0 : kShift;
        surface->SetScale(scale);
        surface->SetForeColor(kPen);
        surface->SetDrawWidth(shape.pen);
        if (shape.arc) {
          surface->Circle(shape.a + shift, shape.b + shift, shape.c, 0.25F,
                          static_cast<float>(0.25 + shape.d));
        } else {
          surface->Line(shape.a + shift, shape.b + shift, shape.c + shift, shape.d + shift);
        }
      }
      const PixelImage& inside = small.Image();
      const int offset = static_cast<int>(kShift * scale);
      int differences = 0;
      for (int y = 0; y < inside.Height(); ++y) {
        for (int x = 0; x < inside.Width(); ++x) {
          if (inside.At(x, y) != large.Image().At(x + offset, y + offset)) ++differences;
        }
      }
      EXPECT_EQ(differences, 0) << shape.what << " at scale " << scale;
      EXPECT_EQ(inside.Width(), device.Extent(kSize));
    }
  }
}

TEST(SurfacePrint, PlacesTheCharacterCellAtTheCurrentPositionInTheExactColour) {
  for (const double points : {9.0, 12.0, 14.0, 14.25, 18.0}) {
    Surface surface = TextSurface();
    surface.SetFontSize(points);
    surface.SetCurrentX(35);
    surface.SetCurrentY(25);
    surface.Print("0");
    const Ink ink = InkOf(surface, kInk);
    ASSERT_GT(ink.count, 0);
    const double em = points * 96 / 72;
    // The digit's ink lies right of and below the cell's top-left corner, within one em.
    EXPECT_GE(ink.box.left, 35) << points;
    EXPECT_LT(ink.box.right, 35 + em) << points;
    EXPECT_GE(ink.box.top, 25) << points;
    EXPECT_LE(ink.box.bottom, 25 + em + 1) << points;
    // Its height grows with the size: about seven tenths of an em for a digit.
    EXPECT_NEAR(ink.box.bottom - ink.box.top, 0.7 * em, 0.15 * em + 1) << points;
    // Afterwards the position is at the start of the next line.
    EXPECT_EQ(surface.CurrentX(), 0);
    EXPECT_GT(surface.CurrentY(), 25);
  }
}

TEST(SurfacePrint, NumbersPrintWithTheirSignPlaceAndATrailingBlank) {
  const struct {
    double value;
    const char* text;
  } cases[] = {{0.5, " .5 "}, {0, " 0 "}, {7, " 7 "}, {27.5, " 27.5 "}, {-0.5, "-.5 "}};
  for (const auto& c : cases) {
    Surface number = TextSurface();
    Surface text = TextSurface();
    for (Surface* s : {&number, &text}) {
      s->SetFontSize(12);
      s->SetCurrentX(10);
      s->SetCurrentY(10);
    }
    number.PrintNumber(c.value);
    text.Print(c.text);
    EXPECT_TRUE(SameImage(number, text)) << c.value;
  }
  // The blank in place of the sign moves a positive number right of where its digit would be.
  Surface signPlace = TextSurface();
  Surface bare = TextSurface();
  signPlace.PrintNumber(7);
  bare.Print("7");
  EXPECT_GT(InkOf(signPlace, kInk).box.left, InkOf(bare, kInk).box.left);
}

TEST(SurfacePrint, LeavesTheBackgroundAndRepeatsExactly) {
  Surface surface = TextSurface();
  surface.SetBackColor(0x0000FF);
  surface.Cls();
  surface.SetFontSize(14.25);
  surface.SetCurrentX(20);
  surface.SetCurrentY(10);
  surface.Print("関数の利用 15");
  const Ink once = InkOf(surface, kInk, 0x0000FF);
  surface.SetCurrentX(20);
  surface.SetCurrentY(10);
  surface.Print("関数の利用 15");
  const Ink twice = InkOf(surface, kInk, 0x0000FF);
  EXPECT_GT(once.count, 100);
  EXPECT_EQ(once.count, twice.count);
}

TEST(SurfacePrint, BoldIsAnOverstrikeOnePixelWider) {
  Surface regular = TextSurface();
  Surface bold = TextSurface();
  bold.SetFontBold(true);
  for (Surface* s : {&regular, &bold}) {
    s->SetFontSize(14.25);
    s->SetCurrentX(10);
    s->SetCurrentY(10);
    s->Print("1");
  }
  const Ink thin = InkOf(regular, kInk);
  const Ink thick = InkOf(bold, kInk);
  EXPECT_EQ(thick.box.left, thin.box.left);
  EXPECT_EQ(thick.box.right, thin.box.right + 1);
  EXPECT_GT(thick.count, thin.count);
}

TEST(SurfacePrint, JapaneseCharactersHaveGlyphs) {
  const auto font = test::JapaneseFont();
  ASSERT_TRUE(font);
  for (const char32_t c : {U'関', U'数', U'ｙ', U'χ', U'Ｐ', U'５', U'0'}) {
    EXPECT_TRUE(font->HasGlyph(c)) << static_cast<unsigned>(c);
  }
}

TEST(SurfacePrint, WildPositionsAndTextsAreSafe) {
  Surface surface = TextSurface();
  const PixelImage before = surface.Image();
  const std::string texts[] = {std::string(10000, '8'), "\xff\xfe\xc3", "", "\xe3\x81"};
  for (const double x : {-1e300, -30.0, 190.0, 1e300}) {
    for (const std::string& text : texts) {
      surface.SetCurrentX(x);
      surface.SetCurrentY(x);
      surface.Print(text);
    }
  }
  surface.SetFontSize(-5);
  surface.Print("5");
  surface.SetFontSize(1e9);
  surface.Print("5");
  // Every text lies off the surface, or is empty, or has no size to print at.
  EXPECT_TRUE(SameImage(surface.Image(), before));
}

}  // namespace
}  // namespace kansu
