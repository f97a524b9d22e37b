/*
 * Checks that a group of drawing calls made through DrawRepeated under a key ends as if the calls
 * had been made one by one. A small graph paper is drawn both ways on two surfaces that otherwise
 * get identical calls, and after each change in between, the kept operations, pixels, told
 * rectangles and pen state are compared. The two surfaces live on through a whole list of changes,
 * so a comparison also rests on what went before it. A second test draws the paper over itself and
 * expects no told change and no further kept operation.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "TestFont.h"
#include "board/Surface.h"

namespace kansu {
namespace {

constexpr Colour kBack = 0xC0FFFF;
constexpr Colour kGrid = 0x008000;
constexpr Colour kLabel = 0x000000;
constexpr Colour kCurve = 0xFF8000;

// A small graph paper: lines in their own colour, labels in the fore colour, the pen and the
// colour left otherwise than they started.
void Paper(Surface& surface) {
  // The rows lie at y = 10, 22, 34 and 46 and the columns at x = 10, 30, 50 and 70. Lengths of 60
  // and 36 make them end on each other, so the squares are closed and a fill inside one stops at
  // kGrid.
  surface.SetDrawWidth(1);
  for (int i = 0; i < 4; ++i) surface.LineStep(10, 10 + 12 * i, 60, 0, kGrid);
  for (int i = 0; i < 4; ++i) surface.LineStep(10 + 20 * i, 10, 0, 36, kGrid);
  surface.SetForeColor(kLabel);
  for (int i = 0; i < 4; ++i) {
    surface.SetCurrentX(6 + 20 * i);
    surface.SetCurrentY(48);
    surface.Print(std::to_string(i * 5));
  }
  surface.SetCurrentX(72);
  surface.SetCurrentY(2);
  surface.Print("(cm)");
  // The lines above use pen 1, so a second drawing starts from a different pen than the first line
  // needs.
  surface.SetDrawWidth(2);
}

// Its address serves as the key of the set; the value is not read here.
constexpr char kPaperKey = 0;

using Op = std::tuple<int, PixelImage::Pixel, int, double, double, double, double, std::string>;
// Copies the history into tuples, which compare with ==, so a difference in order or count shows
// as well as one in content.
std::vector<Op> OpsOf(const Surface& surface) {
  std::vector<Op> ops;
  surface.History().ForEach([&ops](const DrawOp& op) {
    ops.emplace_back(static_cast<int>(op.kind), op.pixel, op.pen, op.a, op.b, op.c, op.d, op.text);
  });
  return ops;
}

using Rect = std::tuple<int, int, int, int>;
Rect RectOf(const PixelRect& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

// The same surface twice: one draws the paper as a repeated set, the other call by call.
struct Pair {
  explicit Pair(double scale, ScaledImage::FirstDrawing first)
      : repeated(100, 64, kBack, first), plain(100, 64, kBack, first) {
    // Scale and font are set before the listeners, so the recorded changes start with the first
    // drawing. The listeners capture this, so a Pair must stay where it was built.
    for (Surface* surface : {&repeated, &plain}) {
      surface->SetScale(scale);
      surface->SetFont(test::JapaneseFont());
      surface->SetFontSize(7);
    }
    repeated.SetChangeListener(
        [this](const PixelRect& rect) { repeatedChanges.push_back(RectOf(rect)); }, [] {});
    plain.SetChangeListener([this](const PixelRect& rect) { plainChanges.push_back(RectOf(rect)); },
                            [] {});
  }
  // The action runs twice, once on each surface, so it must not carry state from one call to the
  // next.
  void Both(const std::function<void(Surface&)>& act) {
    act(repeated);
    act(plain);
  }
  void DrawPaper() {
    repeated.DrawRepeated(&kPaperKey, [this] { Paper(repeated); });
    Paper(plain);
  }
  // Everything either shows: the kept image, what is drawn again from the history at other
  // scales, the operations a printed page is made from, the changes told and the pen left.
  void ExpectSame(const std::string& when) {
    SCOPED_TRACE(when);
    // Changes may be held back until a settle, as the listeners accept one; both must be told
    // before the lists are compared.
    repeated.Settle();
    plain.Settle();
    EXPECT_EQ(OpsOf(repeated), OpsOf(plain));
    // A size mismatch ends this check here, before the loops read one image by the other's bounds.
    ASSERT_EQ(repeated.Image().Width(), plain.Image().Width());
    ASSERT_EQ(repeated.Image().Height(), plain.Image().Height());
    int differing = 0;
    for (int y = 0; y < plain.Image().Height(); ++y) {
      for (int x = 0; x < plain.Image().Width(); ++x) {
        differing += repeated.Image().At(x, y) != plain.Image().At(x, y);
      }
    }
    EXPECT_EQ(differing, 0) << "device pixels differ";
    // These lists are not cleared between checks, so they hold all changes since construction, and
    // one mismatch also fails the later checks.
    EXPECT_EQ(repeatedChanges, plainChanges);
    EXPECT_EQ(repeated.CurrentX(), plain.CurrentX());
    EXPECT_EQ(repeated.CurrentY(), plain.CurrentY());
    EXPECT_EQ(repeated.ForeColor(), plain.ForeColor());
    EXPECT_EQ(repeated.DrawWidth(), plain.DrawWidth());
  }
  void ExpectSameAtOtherScales(const std::string& when) {
    const double scale = repeated.Scale();
    for (const double other : {0.75, 1.0, 1.25, 2.0, 3.0}) {
      Both([other](Surface& surface) { surface.SetScale(other); });
      ExpectSame(when + " drawn again at scale " + std::to_string(other));
    }
    Both([scale](Surface& surface) { surface.SetScale(scale); });
  }

  Surface repeated, plain;
  std::vector<Rect> repeatedChanges, plainChanges;
};

struct Between {
  const char* what;
  std::function<void(Surface&)> act;
};

TEST(SurfaceRepeatedSet, EndsAsIfEveryOperationWereDrawnAgain) {
  // The cases run in this order on one pair and build on each other: the font put back undoes the
  // larger one, and scale 1.5 stays in force to the end.
  const std::vector<Between> cases = {
      {"nothing", [](Surface&) {}},
      {"a curve across lines and a label",
       [](Surface& s) {
         s.SetDrawWidth(3);
         s.Line(12, 50, 60, 4, kCurve);
       }},
      {"a line's erasure in the back colour", [](Surface& s) { s.LineStep(10, 22, 60, 0, kBack); }},
      {"a label's reprint in another colour",
       [](Surface& s) {
         // Same place and text as the paper's last label, so just the colour differs.
         s.SetForeColor(kCurve);
         s.SetCurrentX(72);
         s.SetCurrentY(2);
         s.Print("(cm)");
       }},
      {"a fill of a square",
       [](Surface& s) {
         // The point (15, 15) lies in the first square, between columns 10 and 30 and rows 10 and
         // 22.
         s.SetFillStyle(FillStyle::Solid);
         s.SetFillColor(kCurve);
         s.FloodFill(15, 15, kGrid);
         s.SetFillStyle(FillStyle::Transparent);  // the settings the paper started with
         s.SetFillColor(0x000000);
       }},
      {"a curve across lines, then more changes away from the paper than are noted",
       [](Surface& s) {
         s.SetDrawWidth(3);
         s.Line(12, 50, 60, 4, kCurve);
         s.SetDrawWidth(1);
         // The colour switches after each pass of 64 rows: i = 0 to 63 is kLabel, 64 to 127 is
         // kCurve. A line thus differs from what it covers and counts as a change.
         for (int i = 0; i < 400; ++i) s.Line(1, i % 64, 2, i % 64, i / 64 % 2 ? kCurve : kLabel);
         s.SetDrawWidth(2);  // the pen the paper started with
       }},
      {"a larger font", [](Surface& s) { s.SetFontSize(9); }},
      {"the font back", [](Surface& s) { s.SetFontSize(7); }},
      {"another scale", [](Surface& s) { s.SetScale(1.5); }},
      {"a clear", [](Surface& s) { s.Cls(); }},
      {"a pen and a colour left otherwise",
       [](Surface& s) {
         // The paper sets both itself, so it must still end with pen 2 and kLabel even where its
         // drawing is left out.
         s.SetDrawWidth(4);
         s.SetForeColor(kCurve);
       }},
      {"a second clear", [](Surface& s) { s.Cls(); }},
  };
  for (const auto first :
       {ScaledImage::FirstDrawing::AtOnce, ScaledImage::FirstDrawing::WhenNeeded}) {
    for (const double scale : {1.0, 1.25, 2.0}) {
      SCOPED_TRACE("at scale " + std::to_string(scale) +
                   (first == ScaledImage::FirstDrawing::AtOnce ? "" : ", drawn when needed"));
      Pair pair(scale, first);
      pair.DrawPaper();
      pair.ExpectSame("drawn first");
      for (const Between& between : cases) {
        // Twice: after the change, and again over itself with nothing between.
        pair.Both(between.act);
        pair.DrawPaper();
        pair.ExpectSame(std::string("after ") + between.what);
        pair.DrawPaper();
        pair.ExpectSame(std::string("again after ") + between.what);
      }
      pair.ExpectSameAtOtherScales("at the end");
    }
  }
}

// The set leaves out what changes nothing: drawn over itself, it changes no pixel and tells
// no change, and the history keeps one copy of each of its operations.
TEST(SurfaceRepeatedSet, OverItselfKeepsOneCopyAndTellsNothing) {
  Surface surface(100, 64, kBack);
  surface.SetFont(test::JapaneseFont());
  std::vector<PixelRect> changes;
  surface.SetChangeListener([&changes](const PixelRect& rect) { changes.push_back(rect); });
  surface.DrawRepeated(&kPaperKey, [&surface] { Paper(surface); });
  const std::size_t kept = surface.KeptOperations();
  // The grid alone makes eight lines, so more than eight shows that labels were kept too and the
  // comparison below has something to hold.
  ASSERT_GT(kept, 8u);
  changes.clear();
  for (int i = 0; i < 3; ++i) surface.DrawRepeated(&kPaperKey, [&surface] { Paper(surface); });
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(surface.KeptOperations(), kept);
}

}  // namespace
}  // namespace kansu
