#include "teacher/WorksheetFigure.h"

#include "board/Surface.h"
#include "model/BoardGeometry.h"
#include "teacher/PrinterDots.h"

namespace kansu {

namespace {

constexpr int kDotsPerPixel = 4;  // the board at 75 pixels to the inch
// The part of the board the figure and its rectangle take at P's start, in board pixels: from
// the grid's column a cm left of AB to just past C, from above AD to below the base line.
constexpr PixelRect kArea{292, 166, 596, 286};
// On white paper the board's yellow would not show: the outlines are near black (not the
// grid's black, which the fills must cross as they do on the board).
constexpr Colour kOutline = 0x202020;
constexpr double kLetterPoints = 11;

// A letter of the figure with its cell's left edge (or, `alignRight`, its right edge) at board
// pixel x and its baseline at board pixel y.
void AddLetter(Page& page, const Font& font, std::string text, double x, double baseline,
               bool alignRight, int left, int top) {
  const double em = PointsToDots(kLetterPoints);
  double from = (x - kArea.left) * kDotsPerPixel;
  if (alignRight) from -= font.TextWidth(text, em, false);
  page.items.push_back(PageText{std::move(text), DotsToMm(left + from),
                                DotsToMm(top + (baseline - kArea.top) * kDotsPerPixel),
                                DotsToMm(em), false, 0x000000});
}

}  // namespace

int WorksheetFigureWidth() { return (kArea.right - kArea.left) * kDotsPerPixel; }

int AddWorksheetFigure(Page& page, const WorksheetLesson& lesson, const Font& font, int left,
                       int top) {
  Surface board(kArea.right, kArea.bottom, 0xFFFFFF);
  board.SetScale(kDotsPerPixel);
  board.SetForeColor(kOutline);
  board.SetDrawWidth(2);
  DrawFigure(board, lesson.cells, static_cast<std::int16_t>(kStartPx), lesson.gridShown);
  // The rest of rectangle ABCD and the base line, which the window shows as line controls.
  board.SetDrawWidth(2);
  board.Line(kCornerA.x, kCornerA.y, kCornerD.x, kCornerD.y, kOutline);
  board.Line(kCornerD.x, kCornerD.y, kCornerC.x, kCornerC.y, kOutline);
  board.Line(kArea.left, kBaseLineY, kCornerC.x, kCornerC.y, kOutline);

  const int width = WorksheetFigureWidth();
  const int height = (kArea.bottom - kArea.top) * kDotsPerPixel;
  PageRaster raster{DotsToMm(left), DotsToMm(top), DotsToMm(width), DotsToMm(height),
                    kPrinterDotsPerInch, PixelImage(width, height, 0xFFFFFF)};
  const PixelImage& drawn = board.Image();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      raster.image.Set(x, y, drawn.At(x + kArea.left * kDotsPerPixel, y + kArea.top * kDotsPerPixel));
    }
  }
  page.items.push_back(std::move(raster));

  AddLetter(page, font, "A", kCornerA.x - 3, kCornerA.y - 2, true, left, top);
  AddLetter(page, font, "Ｄ", kCornerD.x + 3, kCornerD.y - 2, false, left, top);
  AddLetter(page, font, "B", kCornerB.x - 3, kCornerB.y + 14, true, left, top);
  AddLetter(page, font, "Ｐ", kCornerB.x + 3, kCornerB.y + 14, false, left, top);
  AddLetter(page, font, "C", kCornerC.x + 3, kCornerC.y + 14, false, left, top);
  return height;
}

}  // namespace kansu
