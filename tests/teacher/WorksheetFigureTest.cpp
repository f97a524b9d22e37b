// The worksheet's figure as the running window shows it: its rectangle, base line and letters
// where the window paints them, P at its start, nothing past side CD, and the sheet within
// its margins.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "RunningForm.h"
#include "TestFont.h"
#include "ui/TeacherLesson.h"

namespace kansu {
namespace {

using test::RunningForm;

constexpr double kDotsPerMm = 300 / 25.4;
constexpr int kDotsPerPixel = 4;  // the figure's printer dots to the board's pixel

double Dots(double mm) { return mm * kDotsPerMm; }

const PageText* TextOf(const Page& page, const std::string& text) {
  for (const PageItem& item : page.items) {
    if (const auto* found = std::get_if<PageText>(&item); found && found->text == text) {
      return found;
    }
  }
  return nullptr;
}

const PageRaster* FigureOf(const Page& page) {
  for (const PageItem& item : page.items) {
    if (const auto* raster = std::get_if<PageRaster>(&item)) return raster;
  }
  return nullptr;
}

// The upright line of the figure furthest right: side CD.
const PageLine* SideCDOf(const Page& page) {
  const PageRaster* figure = FigureOf(page);
  const PageLine* cd = nullptr;
  for (const PageItem& item : page.items) {
    const auto* line = std::get_if<PageLine>(&item);
    if (!line || line->x1 != line->x2 || line->y1 > figure->top + figure->height) continue;
    if (!cd || line->x1 > cd->x1) cd = line;
  }
  return cd;
}

void MidLesson(RunningForm& running,
               const std::array<PieceKind, 3>& pieces = {PieceKind::Square, PieceKind::Triangle,
                                                         PieceKind::QuarterCircle}) {
  running.Compose(pieces);
  running.Toggle(running.Form().Check1());  // 方眼
  for (int i = 0; i < 12; ++i) running.Click(running.Form().susumu());
  ASSERT_EQ(running.Form().Text1().Text(), " 6.0");
}

// On paper each letter stands from A as far as in the window, four dots to the pixel; "Ｐ"
// where it stands with P at its start, wherever P is in the window; and a letter the window
// moves moves on paper.
TEST(WorksheetFigure, ItsLettersStandWhereTheWindowPaintsThem) {
  RunningForm running;
  MidLesson(running);
  Form1& form = running.Form();
  const auto sheet = [&] {
    return MakeWorksheet(WorksheetLessonOf(form), WorksheetKind::Pupils, test::JapaneseFont());
  };
  const Page page = sheet();
  const PageText* a = TextOf(page, "A");
  ASSERT_NE(a, nullptr);
  // Where each letter's text starts in the window, from A's, with P at its start.
  const struct {
    const char* text;
    double across, down;  // board pixels from A
  } letters[] = {
      {"B", 12, 125},
      {"C", 270, 125},
      {"Ｄ", 270, 0},
      {"Ｐ", -10, 125},  // with P on B; the window's "Ｐ" is 6 cm left of that now
  };
  for (const auto& letter : letters) {
    const PageText* text = TextOf(page, letter.text);
    ASSERT_NE(text, nullptr) << letter.text;
    EXPECT_NEAR(Dots(text->left - a->left), letter.across * kDotsPerPixel, 1e-6) << letter.text;
    EXPECT_NEAR(Dots(text->baseline - a->baseline), letter.down * kDotsPerPixel, 1e-6)
        << letter.text;
  }
  // The window's own places, which the table above restates: a letter moved moves on paper.
  form.LetterD().SetLeft(form.LetterD().Left() + 10);
  const Page moved = sheet();
  EXPECT_NEAR(Dots(TextOf(moved, "Ｄ")->left - TextOf(moved, "A")->left),
              (270 + 10) * kDotsPerPixel, 1e-6);
}

// The sides and the base line are the window's, drawn dark over the pieces: side CD's outer
// edge ends the figure, and the grid's rows, which on the board run on past C, stop at it.
TEST(WorksheetFigure, NothingReachesPastSideCD) {
  RunningForm running;
  // The last cell empty: a piece's fill covers the grid inside it.
  MidLesson(running, {PieceKind::Square, PieceKind::None, PieceKind::None});
  const Page page = MakeWorksheet(WorksheetLessonOf(running.Form()), WorksheetKind::Answers,
                                  test::JapaneseFont());
  const PageRaster* figure = FigureOf(page);
  ASSERT_NE(figure, nullptr);
  const PageLine* cd = SideCDOf(page);
  ASSERT_NE(cd, nullptr);
  const double cdRight = Dots(cd->x1 + cd->width / 2);
  EXPECT_NEAR(Dots(cd->width), 3 * kDotsPerPixel, 1e-6);  // the window's 3-pixel side
  EXPECT_NEAR(Dots(figure->left + figure->width), cdRight, 1e-6);
  for (const PageItem& item : page.items) {
    const auto* line = std::get_if<PageLine>(&item);
    // The figure's own: not the name's rule above it, nor the table's and the graph's below.
    if (!line || line->y1 < figure->top || line->y1 > figure->top + figure->height) continue;
    EXPECT_LE(Dots(std::max(line->x1, line->x2) + line->width / 2), cdRight + 1e-6)
        << "a line of the figure from " << line->x1 << ", " << line->y1;
  }
  // The grid's rows reach CD: black in the raster's last column left of the side's band.
  const int bandLeft = static_cast<int>(std::lround(Dots(cd->x1 - cd->width / 2 - figure->left)));
  int rows = 0;
  for (int y = 0; y + 1 < figure->image.Height(); ++y) {
    const bool black = figure->image.At(bandLeft - 1, y) == PixelImage::ToPixel(0x000000);
    const bool above =
        y > 0 && figure->image.At(bandLeft - 1, y - 1) == PixelImage::ToPixel(0x000000);
    rows += black && !above;
  }
  EXPECT_EQ(rows, 5);  // every cm from AD down to a cm above the base line
}

// Every item of the sheet lies within its margins of 15 mm, the figure's letters included.
TEST(WorksheetFigure, TheSheetKeepsItsMargins) {
  RunningForm running;
  MidLesson(running);
  for (const WorksheetKind kind : {WorksheetKind::Pupils, WorksheetKind::Answers}) {
    const Page page = MakeWorksheet(WorksheetLessonOf(running.Form()), kind, test::JapaneseFont());
    constexpr double kMargin = 15;
    const auto inside = [&](double x, double y) {
      return x >= kMargin - 1e-6 && x <= page.width - kMargin + 1e-6 && y >= kMargin - 1e-6 &&
             y <= page.height - kMargin + 1e-6;
    };
    for (const PageItem& item : page.items) {
      if (const auto* text = std::get_if<PageText>(&item)) {
        EXPECT_TRUE(inside(text->left, text->baseline)) << text->text;
      } else if (const auto* line = std::get_if<PageLine>(&item)) {
        EXPECT_TRUE(inside(line->x1, line->y1) && inside(line->x2, line->y2))
            << line->x1 << ", " << line->y1;
      } else if (const auto* raster = std::get_if<PageRaster>(&item)) {
        EXPECT_TRUE(inside(raster->left, raster->top) &&
                    inside(raster->left + raster->width, raster->top + raster->height));
      }
    }
  }
}

}  // namespace
}  // namespace kansu
