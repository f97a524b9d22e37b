#include "ui/BoardSpots.h"

#include <cmath>

#include "board/Palette.h"
#include "model/BoardGeometry.h"

namespace kansu {

namespace {

constexpr int kPieceCount = static_cast<int>(kPalette.size());
constexpr double kPieceSize = 90;  // an outline's box, board pixels

double CellLeft(int cell) { return kStartPx + kCellWidth * cell; }
double PieceCentre(int piece) { return kPalette[piece].homeX + kPieceSize / 2; }
double CellCentre(int cell) { return CellLeft(cell) + kCellWidth / 2; }

// The index in a row of `count` whose centre is nearest to x.
template <typename Centre>
int Nearest(double x, int count, Centre centre) {
  int best = 0;
  for (int i = 1; i < count; ++i) {
    if (std::abs(centre(i) - x) < std::abs(centre(best) - x)) best = i;
  }
  return best;
}

int Along(int index, int count, BoxKey arrow) {
  if (arrow == BoxKey::Left) return index > 0 ? index - 1 : index;
  if (arrow == BoxKey::Right) return index < count - 1 ? index + 1 : index;
  return index;
}

}  // namespace

BoardSpot SpotAfter(BoardSpot spot, BoxKey arrow, PieceKind carried) {
  switch (spot.where) {
    case BoardSpot::Piece:
      if (arrow == BoxKey::Down) {
        return {BoardSpot::Cell, Nearest(PieceCentre(spot.index), kCellCount, CellCentre)};
      }
      return {BoardSpot::Piece, Along(spot.index, kPieceCount, arrow)};
    case BoardSpot::Cell:
      if (arrow == BoxKey::Up && carried != PieceKind::None) {
        return {BoardSpot::Band, static_cast<int>(carried) - 1};
      }
      if (arrow == BoxKey::Up) {
        return {BoardSpot::Piece, Nearest(CellCentre(spot.index), kPieceCount, PieceCentre)};
      }
      return {BoardSpot::Cell, Along(spot.index, kCellCount, arrow)};
    case BoardSpot::Band:
      // The whole band is one place to drop on: only down leads anywhere.
      if (arrow == BoxKey::Down) {
        return {BoardSpot::Cell, Nearest(PieceCentre(spot.index), kCellCount, CellCentre)};
      }
      return spot;
  }
  return spot;
}

BoardPointer PointerAt(BoardSpot spot) {
  // The pointer holds an outline this far right of and below its box's corner, so that the
  // outline lands on the spot.
  constexpr float kHold = 35;
  switch (spot.where) {
    case BoardSpot::Piece:
    case BoardSpot::Band:
      return {kPalette[spot.index].homeX + kHold, kPalette[spot.index].homeY + kHold};
    case BoardSpot::Cell:
      return {static_cast<float>(CellLeft(spot.index)) + kHold,
              static_cast<float>(kCellTop) + kHold};
  }
  return kCancelPointer;
}

ControlRect MarkAround(BoardSpot spot) {
  switch (spot.where) {
    case BoardSpot::Piece:
      return {static_cast<double>(kPalette[spot.index].homeX),
              static_cast<double>(kPalette[spot.index].homeY), kPieceSize, kPieceSize};
    case BoardSpot::Cell: return {CellLeft(spot.index), kCellTop, kCellWidth, kCellWidth};
    case BoardSpot::Band: {
      const PalettePiece& first = kPalette.front();
      const PalettePiece& last = kPalette.back();
      return {static_cast<double>(first.homeX), static_cast<double>(first.homeY),
              last.homeX + kPieceSize - first.homeX, kPieceSize};
    }
  }
  return {};
}

}  // namespace kansu
