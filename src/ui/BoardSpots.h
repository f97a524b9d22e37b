#pragma once

#include "model/PieceKind.h"
#include "toolkit/Control.h"
#include "toolkit/PictureBox.h"

namespace kansu {

// Where the keyboard is on the board: on one of the four palette pieces or the three cells
// while nothing is carried; on a cell or the palette band while a piece is carried there.
struct BoardSpot {
  enum Where { Piece, Cell, Band };
  Where where = Piece;
  // The piece in the palette's order, or the cell; on the band, the piece whose home the
  // carried outline sits at.
  int index = 0;

  bool operator==(const BoardSpot&) const = default;
};

// The spot an arrow key leads to, `carried` the piece being carried or None. Left and right go
// along a row; up and down go between the palette and the cells, to the nearest one below or
// above; while carrying, up from a cell leads to the band, at the carried piece's home. At a
// row's end the spot stays.
BoardSpot SpotAfter(BoardSpot spot, BoxKey arrow, PieceKind carried);

// Where the pointer stands for a spot, in board pixels: a press there picks what the spot
// holds, a release there drops on it, and a carried outline lands on the spot.
struct BoardPointer {
  float x, y;
};
BoardPointer PointerAt(BoardSpot spot);
// A release here, between the palette and the cells, drops nothing.
inline constexpr BoardPointer kCancelPointer{445, 140};

// The focus mark around a spot, in board pixels.
ControlRect MarkAround(BoardSpot spot);

}  // namespace kansu
