#pragma once

#include <array>
#include <cstdint>

#include "board/Surface.h"
#include "model/BoardGeometry.h"
#include "model/PieceKind.h"

namespace kansu {

using Cells = std::array<PieceKind, kCellCount>;

// Repaints the board's image: side AB, then the piece of each cell with P at x (cell i's left
// edge at x + 90·i), each outlined in the board's ForeColor with its part left of AB filled
// white and its part right of AB light grey; with the grid underneath when it is shown.
void DrawFigure(Surface& board, const Cells& cells, std::int16_t x, bool gridShown);

// The same picture for a caller that draws the grid over it straight after (DrawGrid): the
// grid is left out from under the pieces, as the grid over them paints every pixel of it again
// and, being black, it bounds no fill (the fills stop only at the outlines' ForeColor). The pen
// is left as DrawGrid leaves it. With a black ForeColor the grid would bound the fills, so it
// is drawn underneath as well.
void DrawFigureUnderGrid(Surface& board, const Cells& cells, std::int16_t x);

// The 1 cm grid over the cells' band: five rows and 31 columns in black, one pixel wide.
void DrawGrid(Surface& board);

// One piece with its left edge at x, outlined and filled (called by DrawFigure).
void DrawQuarterCircleCell(Surface& board, std::int16_t x);
void DrawTriangleCell(Surface& board, std::int16_t x);
void DrawHalfRectCell(Surface& board, std::int16_t x);
void DrawSquareCell(Surface& board, std::int16_t x);

}  // namespace kansu
