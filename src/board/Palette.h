#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "model/Int16.h"
#include "model/PieceKind.h"

namespace kansu {

// The palette along the top of the board: the outline of each piece, made of line controls,
// with two dimension labels. An outline fits a 90 × 90 pixel box whose top-left corner is the
// place given; like the pieces on the board it stands on the box's bottom edge with its tall
// side on the right. The outlines are moved as units by setting their lines' end points.

// One line of an outline: its ends as offsets from the box's top-left corner.
struct OutlineLine {
  int x1, y1, x2, y2;
};

// The quarter circle: ten chords from the bottom-left corner up to the top-right one, then the
// right side and the bottom. The heights are drawn by hand, not worked out from the circle,
// and are kept as they are.
inline constexpr std::array<OutlineLine, 12> kQuarterCircleOutline{{{0, 90, 9, 51},
                                                                    {9, 51, 18, 36},
                                                                    {18, 36, 27, 26},
                                                                    {27, 26, 36, 16},
                                                                    {36, 16, 45, 12},
                                                                    {45, 12, 54, 8},
                                                                    {54, 8, 63, 4},
                                                                    {63, 4, 72, 2},
                                                                    {72, 2, 81, 1},
                                                                    {81, 1, 90, 0},
                                                                    {90, 0, 90, 90},
                                                                    {90, 90, 0, 90}}};
// The right triangle: the hypotenuse, the right side, the bottom.
inline constexpr std::array<OutlineLine, 3> kTriangleOutline{
    {{0, 90, 90, 0}, {90, 0, 90, 90}, {90, 90, 0, 90}}};
// The 5 cm × 2.5 cm rectangle: the lower half of the box.
inline constexpr std::array<OutlineLine, 4> kHalfRectOutline{
    {{0, 45, 90, 45}, {90, 45, 90, 90}, {90, 90, 0, 90}, {0, 90, 0, 45}}};
// The square: the whole box.
inline constexpr std::array<OutlineLine, 4> kSquareOutline{
    {{0, 0, 90, 0}, {90, 0, 90, 90}, {90, 90, 0, 90}, {0, 90, 0, 0}}};

// Everything the window knows of one piece of the palette.
struct PalettePiece {
  PieceKind kind;
  std::string_view lines;  // the line-control array that draws the outline
  std::span<const OutlineLine> outline;
  std::int16_t homeX, homeY;  // the box's top-left corner at home, board pixels
  // A press in the band strictly between these x picks the piece, board pixels. The square's
  // range stops short of its right side.
  float pressLeft, pressRight;
  int firstLabel;  // this Label8 labels the bottom edge, the next one the right side
};

// In the order of the kinds, which is the order a press tests them in.
inline constexpr std::array<PalettePiece, 4> kPalette{{
    {PieceKind::QuarterCircle, "Line9", kQuarterCircleOutline, 200, 10, 200, 300, 0},
    {PieceKind::Triangle, "Line8", kTriangleOutline, 300, 10, 300, 400, 2},
    {PieceKind::HalfRect, "Line7", kHalfRectOutline, 400, 10, 400, 500, 4},
    {PieceKind::Square, "Line6", kSquareOutline, 500, 10, 500, 580, 6},
}};

// The piece of a kind; the kind must not be None.
constexpr const PalettePiece& PalettePieceOf(PieceKind kind) {
  return kPalette[static_cast<int>(kind) - 1];
}

// The piece whose press range holds x, or null.
constexpr const PalettePiece* PalettePieceAt(float x) {
  for (const PalettePiece& piece : kPalette) {
    if (x > piece.pressLeft && x < piece.pressRight) return &piece;
  }
  return nullptr;
}

// The procedures below take the controls as they are: `lines` anything indexable by element
// whose elements have SetEnds, `labels` the same with SetVisible, and `linesOf` what gives a
// piece's line array.

// Moves a piece's outline so that its box's top-left corner is (x, y); no bounds are applied.
template <typename Lines>
void PlaceOutline(Lines& lines, const PalettePiece& piece, std::int16_t x, std::int16_t y) {
  for (std::size_t i = 0; i < piece.outline.size(); ++i) {
    const OutlineLine& line = piece.outline[i];
    lines(static_cast<int>(i))
        .SetEnds(ToInt16(x + line.x1), ToInt16(y + line.y1), ToInt16(x + line.x2),
                 ToInt16(y + line.y2));
  }
}

// Shows or hides a piece's two dimension labels.
template <typename Labels>
void ShowPieceLabels(Labels& labels, const PalettePiece& piece, bool shown) {
  labels(piece.firstLabel).SetVisible(shown);
  labels(piece.firstLabel + 1).SetVisible(shown);
}

// Every outline back home and every dimension label shown.
template <typename LinesOf, typename Labels>
void ResetPalette(LinesOf&& linesOf, Labels& labels) {
  for (const PalettePiece& piece : kPalette) {
    PlaceOutline(linesOf(piece), piece, piece.homeX, piece.homeY);
    ShowPieceLabels(labels, piece, true);
  }
}

}  // namespace kansu
