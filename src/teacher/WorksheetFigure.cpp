#include "teacher/WorksheetFigure.h"

#include <algorithm>
#include <cmath>

#include "board/Surface.h"
#include "model/BoardGeometry.h"
#include "teacher/PrinterDots.h"

namespace kansu {

namespace {

constexpr int kDotsPerPixel = 4;  // the board at 75 pixels to the inch
// On white paper the board's yellow outlines and white lines and letters would not show: the
// outlines are near black (not the grid's black, which the fills must cross as they do on the
// board), the lines and letters black.
constexpr Colour kOutline = 0x202020;
constexpr Colour kInk = 0x000000;

// A line's band: the pixels its square pen covers, in board pixels (half-open).
struct Band {
  double left, top, right, bottom;
};
Band BandOf(const FigureLine& line) {
  const double x1 = PenMiddle(line.x1, line.width), x2 = PenMiddle(line.x2, line.width);
  const double y1 = PenMiddle(line.y1, line.width), y2 = PenMiddle(line.y2, line.width);
  const double half = line.width / 2.0;
  return {std::min(x1, x2) - half, std::min(y1, y2) - half, std::max(x1, x2) + half,
          std::max(y1, y2) + half};
}

// The part of the board the figure takes, in board pixels: across from the grid's column a
// cm left of AB to the outer edge of the rightmost upright line (or, without lines, the
// pieces' right ends at C); down from the highest to the lowest of the cells, the lines and
// the letters.
PixelRect FigureArea(const WorksheetLesson& lesson, const Font& font) {
  double right = 0;
  double top = kCellTop - 1, bottom = kBaseLineY + 1;  // a piece's 2-pixel outline
  for (const FigureLine& line : lesson.figureLines) {
    const Band band = BandOf(line);
    if (line.x1 == line.x2) right = std::max(right, band.right);
    top = std::min(top, band.top);
    bottom = std::max(bottom, band.bottom);
  }
  if (right == 0) right = kCornerC.x + 1;  // no upright line: a piece's outline on C
  for (const FigureLetter& letter : lesson.figureLetters) {
    top = std::min<double>(top, letter.top);
    bottom = std::max<double>(bottom, letter.top + font.LineHeight(letter.em));
  }
  return {static_cast<int>(kCornerA.x - kPixelsPerCm), static_cast<int>(std::floor(top)),
          static_cast<int>(std::ceil(right)), static_cast<int>(std::ceil(bottom))};
}

}  // namespace

int WorksheetFigureWidth(const WorksheetLesson& lesson, const Font& font) {
  const PixelRect area = FigureArea(lesson, font);
  return (area.right - area.left) * kDotsPerPixel;
}

int AddWorksheetFigure(Page& page, const WorksheetLesson& lesson, const Font& font, int left,
                       int top) {
  const PixelRect area = FigureArea(lesson, font);
  const auto dotX = [&](double x) { return left + (x - area.left) * kDotsPerPixel; };
  const auto dotY = [&](double y) { return top + (y - area.top) * kDotsPerPixel; };

  // The pieces and the grid, by the board's own routine, cut to the area.
  Surface board(area.right, area.bottom, 0xFFFFFF);
  board.SetScale(kDotsPerPixel);
  board.SetForeColor(kOutline);
  board.SetDrawWidth(2);
  DrawFigure(board, lesson.cells, static_cast<std::int16_t>(kStartPx), lesson.gridShown);
  const int width = (area.right - area.left) * kDotsPerPixel;
  const int height = (area.bottom - area.top) * kDotsPerPixel;
  PageRaster raster{DotsToMm(left), DotsToMm(top), DotsToMm(width), DotsToMm(height),
                    kPrinterDotsPerInch, PixelImage(width, height, 0xFFFFFF)};
  const PixelImage& drawn = board.Image();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      raster.image.Set(x, y, drawn.At(x + area.left * kDotsPerPixel, y + area.top * kDotsPerPixel));
    }
  }
  page.items.push_back(std::move(raster));

  // The window's lines over them, each cut to the area at its square ends.
  for (const FigureLine& line : lesson.figureLines) {
    const Band band = BandOf(line);
    const double half = line.width / 2.0;
    const double from = std::max(band.left, static_cast<double>(area.left)) + half;
    const double to = std::min(band.right, static_cast<double>(area.right)) - half;
    if (to < from) continue;
    const bool across = line.y1 == line.y2;
    const double x1 = across ? from : PenMiddle(line.x1, line.width);
    const double x2 = across ? to : PenMiddle(line.x2, line.width);
    page.items.emplace_back(
        std::in_place_type<PageLine>,
        PageLine{DotsToMm(dotX(x1)), DotsToMm(dotY(PenMiddle(line.y1, line.width))),
                 DotsToMm(dotX(x2)), DotsToMm(dotY(PenMiddle(line.y2, line.width))),
                 DotsToMm(line.width * kDotsPerPixel), kInk});
  }
  // And the letters where the window writes them.
  for (const FigureLetter& letter : lesson.figureLetters) {
    const double em = letter.em * kDotsPerPixel;
    page.items.push_back(PageText{letter.text, DotsToMm(dotX(letter.left)),
                                  DotsToMm(dotY(letter.top) + font.Ascent(em)), DotsToMm(em),
                                  letter.bold, kInk});
  }
  return height;
}

}  // namespace kansu
