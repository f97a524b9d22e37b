#include "board/Figure.h"

#include "model/BoardGeometry.h"
#include "model/Int16.h"

namespace kansu {

namespace {

constexpr double kAbX = kCornerA.x;
constexpr double kTop = kCellTop;
constexpr double kBase = kBaseLineY;
constexpr double kWidth = kCellWidth;
constexpr double kHalfHeight = kBase - 45;  // top of the 5 cm × 2.5 cm rectangle

// The seeds of the two fills, just above the bottom edge: near the piece's left end for the
// part outside the rectangle, just inside its right side for the part inside.
constexpr int kSeedRow = 268;
constexpr int kOutsideSeed = 5;
constexpr int kInsideSeed = 85;

constexpr Colour kOutsideFill = QBColor(15);  // white
constexpr Colour kInsideFill = QBColor(7);    // light grey
constexpr Colour kGridColour = QBColor(0);    // black

// The grid, in board pixels: a line every cm over the cells' band, five rows from the top of
// the cells down to 1 cm above the base line, and 31 columns, 30 cm from kGridLeft; the rows
// run on 20 pixels further, to just past C.
constexpr double kGridLeft = 22;
constexpr int kGridRows = 5;
constexpr int kGridColumns = 31;
constexpr double kGridRowLength = 560;
// The pen the grid leaves set: the outlines' width.
constexpr int kPenAfterGrid = 2;

// Fills the piece just outlined at left edge x: white where it lies left of AB, grey where it
// lies right of AB, both bounded by the outline colour.
void FillCell(Surface& board, std::int16_t x) {
  const Colour border = board.ForeColor();
  if (x < kAbX) {
    board.SetFillColor(kOutsideFill);
    board.FloodFill(x + kOutsideSeed, kSeedRow, border);
  }
  if (x > kAbX - kWidth) {
    board.SetFillColor(kInsideFill);
    board.FloodFill(x + kInsideSeed, kSeedRow, border);
  }
}

// Side AB, then the pieces of the cells with P at x, each outlined and filled.
void DrawPieces(Surface& board, const Cells& cells, std::int16_t x) {
  board.LineStep(kCornerA.x, kCornerA.y, 0, kBase - kTop);
  board.SetFillStyle(FillStyle::Solid);
  board.SetFillColor(QBColor(6));
  for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
    const std::int16_t left = ToInt16(x + kWidth * i);
    switch (cells[i]) {
      case PieceKind::QuarterCircle: DrawQuarterCircleCell(board, left); break;
      case PieceKind::Triangle: DrawTriangleCell(board, left); break;
      case PieceKind::HalfRect: DrawHalfRectCell(board, left); break;
      case PieceKind::Square: DrawSquareCell(board, left); break;
      case PieceKind::None: break;
    }
  }
}

}  // namespace

void DrawFigure(Surface& board, const Cells& cells, std::int16_t x, bool gridShown) {
  board.Cls();
  // The grid comes first, so that side AB drawn over it stays closed where the grid's rows
  // cross it and keeps the white part of a piece apart from its grey part.
  if (gridShown) DrawGrid(board);
  DrawPieces(board, cells, x);
}

void DrawFigureUnderGrid(Surface& board, const Cells& cells, std::int16_t x) {
  if (board.ForeColor() == kGridColour) {
    DrawFigure(board, cells, x, true);
    return;
  }
  board.Cls();
  board.SetDrawWidth(kPenAfterGrid);
  DrawPieces(board, cells, x);
}

void DrawGrid(Surface& board) {
  board.SetDrawWidth(1);
  for (int i = 0; i < kGridRows; ++i) {
    board.LineStep(kGridLeft, kTop + kPixelsPerCm * i, kGridRowLength, 0, kGridColour);
  }
  for (int i = 0; i < kGridColumns; ++i) {
    board.LineStep(kGridLeft + kPixelsPerCm * i, kTop, 0, kBase - kTop, kGridColour);
  }
  board.SetDrawWidth(kPenAfterGrid);
}

void DrawQuarterCircleCell(Surface& board, std::int16_t x) {
  // 3.14 for π and a degree more at each end: the arc overshoots both ends of the quarter a
  // little, so that it meets the right side at the top and the bottom edge on the left.
  const auto start = static_cast<float>(3.14 * 89 / 180);
  const auto end = static_cast<float>(3.14 * 181 / 180);
  board.Circle(x + kWidth, kBase, kWidth, start, end);
  board.Line(x, kBase, x + kWidth, kBase);
  board.Line(x + kWidth, kBase, x + kWidth, kTop);
  FillCell(board, x);
}

void DrawTriangleCell(Surface& board, std::int16_t x) {
  board.Line(x, kBase, x + kWidth, kBase);
  board.LineTo(x + kWidth, kTop);
  board.LineTo(x, kBase);
  FillCell(board, x);
}

void DrawHalfRectCell(Surface& board, std::int16_t x) {
  board.Line(x, kBase, x + kWidth, kBase);
  board.LineTo(x + kWidth, kHalfHeight);
  board.LineTo(x, kHalfHeight);
  board.LineTo(x, kBase);
  FillCell(board, x);
}

void DrawSquareCell(Surface& board, std::int16_t x) {
  board.Line(x, kBase, x + kWidth, kBase);
  board.LineTo(x + kWidth, kTop);
  board.LineTo(x, kTop);
  board.LineTo(x, kBase);
  FillCell(board, x);
}

}  // namespace kansu
