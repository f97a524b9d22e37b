// The worksheet's items: what each kind holds, and every line on the printer's dots.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>

#include "board/Colour.h"
#include "model/AreaTable.h"
#include "teacher/Worksheet.h"
#include "TestFont.h"

namespace kansu {
namespace {

WorksheetLesson Lesson(Cells cells, bool grid = false) {
  return {cells, kQuarterCircleProfile, grid, 9, {}, {}};
}

// A multiset keeps duplicates, so a count of 1 below means printed exactly once; a set would hide
// a text printed twice. Lines and rasters give a null pointer here and are passed over.
std::multiset<std::string> Texts(const Page& page) {
  std::multiset<std::string> texts;
  for (const PageItem& item : page.items) {
    if (const auto* text = std::get_if<PageText>(&item)) texts.insert(text->text);
  }
  return texts;
}

bool OnDots(double mm) {
  const double dots = mm * 300 / 25.4;
  return std::abs(dots - std::round(dots)) < 1e-6;
}

TEST(Worksheet, AnswersHoldEveryYAndTheGraphThePupilsSheetNeither) {
  const Cells cells{PieceKind::Triangle, PieceKind::HalfRect, PieceKind::QuarterCircle};
  // y as the program writes it, where no other text of the sheet reads the same.
  for (const WorksheetKind kind : {WorksheetKind::Answers, WorksheetKind::Pupils}) {
    const Page page = MakeWorksheet(Lesson(cells), kind, test::JapaneseFont());
    const std::multiset<std::string> texts = Texts(page);
    EXPECT_EQ(texts.count("関数の利用"), 1u);
    EXPECT_EQ(texts.count(WorksheetKindName(kind)), 1u);
    EXPECT_EQ(texts.count("名前"), 1u);
    // Whole strings are compared, so the missing leading zero matters: "0.5" would not count as
    // ".5".
    for (const char* unique :
         {".5", "4.5", "12.5", "17.5", "22.5", "27.1", "30.7", "39.8", "44.8"}) {
      EXPECT_EQ(texts.count(unique), kind == WorksheetKind::Answers ? 1u : 0u) << unique;
    }
    int curve = 0;
    for (const PageItem& item : page.items) {
      if (const auto* line = std::get_if<PageLine>(&item)) {
        // The curve is recognised by colour alone, so another line in this colour on either sheet
        // would upset the counts of 30 and 0.
        if (line->colour == QBColor(9)) ++curve;
      }
    }
    EXPECT_EQ(curve, kind == WorksheetKind::Answers ? 30 : 0);
  }
}

// On paper the answers' curve lies over the graph paper: every grid line and label comes
// before the first segment of the curve, and the segments in the order they were plotted.
TEST(Worksheet, TheAnswersCurveIsPrintedOverTheGraphPaper) {
  const Page page = MakeWorksheet(
      Lesson({PieceKind::Square, PieceKind::QuarterCircle, PieceKind::Triangle}, true),
      WorksheetKind::Answers, test::JapaneseFont());
  std::optional<std::size_t> firstCurve, lastPaper;
  double previousRight = 0;
  for (std::size_t i = 0; i < page.items.size(); ++i) {
    const auto* line = std::get_if<PageLine>(&page.items[i]);
    if (line && line->colour == QBColor(9)) {
      if (!firstCurve) firstCurve = i;
      EXPECT_GT(line->x2, previousRight) << "segment " << i;
      previousRight = line->x2;
    } else if ((line && line->colour == QBColor(2)) ||
               std::holds_alternative<PageText>(page.items[i])) {
      lastPaper = i;
    }
  }
  ASSERT_TRUE(firstCurve && lastPaper);
  EXPECT_LT(*lastPaper, *firstCurve);
}

TEST(Worksheet, EveryLineEdgeAndPictureLiesOnThePrintersDots) {
  const Page page = MakeWorksheet(Lesson({PieceKind::Square, PieceKind::Triangle,
                                          PieceKind::QuarterCircle}, true),
                                  WorksheetKind::Answers, test::JapaneseFont());
  int lines = 0, rasters = 0;
  for (const PageItem& item : page.items) {
    if (const auto* line = std::get_if<PageLine>(&item)) {
      ++lines;
      const bool across = line->y1 == line->y2;
      const bool down = line->x1 == line->x2;
      if (!across && !down) continue;  // the curve's slopes
      const double middle = across ? line->y1 : line->x1;
      EXPECT_TRUE(OnDots(middle - line->width / 2) && OnDots(middle + line->width / 2))
          << line->x1 << "," << line->y1 << " width " << line->width;
      // The starting end is tested half a width further out, as the line's own thickness would
      // extend it.
      EXPECT_TRUE(OnDots((across ? line->x1 : line->y1) - line->width / 2));
      EXPECT_LE(std::max(line->x1, line->x2), page.width);
      EXPECT_LE(std::max(line->y1, line->y2), page.height);
    } else if (const auto* raster = std::get_if<PageRaster>(&item)) {
      ++rasters;
      EXPECT_EQ(raster->dotsPerInch, 300);
      EXPECT_TRUE(OnDots(raster->left) && OnDots(raster->top));
      // One image pixel must fall on one printer dot, so that nothing is rescaled: 720 pixels need
      // a width of 60.96 mm.
      EXPECT_NEAR(raster->width * 300 / 25.4, raster->image.Width(), 1e-6);
      EXPECT_NEAR(raster->height * 300 / 25.4, raster->image.Height(), 1e-6);
    }
  }
  // Without these totals an empty page would pass, since the loop would have checked nothing.
  // Sloping lines count too, being added before they are skipped.
  EXPECT_GT(lines, 80);  // the table's, the grid's and the curve's
  EXPECT_EQ(rasters, 1);
}

TEST(Worksheet, FigureShowsThePiecesAtTheStartAndTheGridAsTicked) {
  // Pixels of the figure: grey inside the pieces, the grid's black only with 方眼.
  for (const bool grid : {false, true}) {
    const Page page = MakeWorksheet(Lesson({PieceKind::Square, PieceKind::None, PieceKind::None},
                                           grid),
                                    WorksheetKind::Pupils, test::JapaneseFont());
    for (const PageItem& item : page.items) {
      const auto* raster = std::get_if<PageRaster>(&item);
      if (!raster) continue;
      long grey = 0, black = 0;
      for (int y = 0; y < raster->image.Height(); ++y) {
        for (int x = 0; x < raster->image.Width(); ++x) {
          // Stored pixels are converted before comparing, because QBColor gives a Colour. The
          // match is exact, so a blended shade counts as neither grey nor black.
          const Colour colour = PixelImage::ToColour(raster->image.At(x, y));
          grey += colour == QBColor(7);
          black += colour == QBColor(0);
        }
      }
      // The square: 90 × 90 board pixels at 4 dots each, less its outline.
      EXPECT_GT(grey, 80L * 80 * 16);
      EXPECT_LT(grey, 90L * 90 * 16);
      EXPECT_EQ(black > 0, grid);
    }
  }
}

}  // namespace
}  // namespace kansu
