#pragma once

#include <array>
#include <cstdint>

#include "model/Int16.h"

namespace kansu {

// The palette along the top of the board: the outline of each piece, made of line controls,
// with two dimension labels. An outline fits a 90 × 90 pixel box whose top-left corner is the
// place given; like the pieces on the board it stands on the box's bottom edge with its tall
// side on the right. The outlines are moved as units by setting their lines' end points.
//
// The procedures take the line arrays and the label array as they are: anything indexable by
// element, whose elements have SetEnds (lines) or SetVisible (labels).

// One line of an outline: its ends as offsets from the box's top-left corner.
struct OutlineLine {
  int x1, y1, x2, y2;
};

// The square, Line6: the whole box.
inline constexpr std::array<OutlineLine, 4> kSquareOutline{
    {{0, 0, 90, 0}, {90, 0, 90, 90}, {90, 90, 0, 90}, {0, 90, 0, 0}}};
// The 5 cm × 2.5 cm rectangle, Line7: the lower half of the box.
inline constexpr std::array<OutlineLine, 4> kHalfRectOutline{
    {{0, 45, 90, 45}, {90, 45, 90, 90}, {90, 90, 0, 90}, {0, 90, 0, 45}}};
// The right triangle, Line8: the hypotenuse, the right side, the bottom.
inline constexpr std::array<OutlineLine, 3> kTriangleOutline{
    {{0, 90, 90, 0}, {90, 0, 90, 90}, {90, 90, 0, 90}}};
// The quarter circle, Line9: ten chords from the bottom-left corner up to the top-right one,
// then the right side and the bottom. The heights are drawn by hand, not worked out from the
// circle, and are kept as they are.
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

// Home places of the outlines in the band, and the labels that belong to each.
struct PaletteHome {
  std::int16_t x, y;
  int firstLabel;  // this label (bottom edge) and the next one (right side)
};
inline constexpr PaletteHome kQuarterCircleHome{200, 10, 0};
inline constexpr PaletteHome kTriangleHome{300, 10, 2};
inline constexpr PaletteHome kHalfRectHome{400, 10, 4};
inline constexpr PaletteHome kSquareHome{500, 10, 6};

// Moves an outline so that its box's top-left corner is (x, y); no bounds are applied.
template <typename Lines, std::size_t N>
void PlaceOutline(Lines& lines, const std::array<OutlineLine, N>& outline, std::int16_t x,
                  std::int16_t y) {
  for (std::size_t i = 0; i < N; ++i) {
    lines(static_cast<int>(i))
        .SetEnds(ToInt16(x + outline[i].x1), ToInt16(y + outline[i].y1), ToInt16(x + outline[i].x2),
                 ToInt16(y + outline[i].y2));
  }
}

template <typename Lines>
void PlaceSquare(Lines& line6, std::int16_t x, std::int16_t y) {
  PlaceOutline(line6, kSquareOutline, x, y);
}
template <typename Lines>
void PlaceHalfRect(Lines& line7, std::int16_t x, std::int16_t y) {
  PlaceOutline(line7, kHalfRectOutline, x, y);
}
template <typename Lines>
void PlaceTriangle(Lines& line8, std::int16_t x, std::int16_t y) {
  PlaceOutline(line8, kTriangleOutline, x, y);
}
template <typename Lines>
void PlaceQuarterCircle(Lines& line9, std::int16_t x, std::int16_t y) {
  PlaceOutline(line9, kQuarterCircleOutline, x, y);
}

// The palette's controls: the four outlines' line arrays and the eight dimension labels.
template <typename Lines, typename Labels>
struct PaletteControls {
  Lines& line6;  // square
  Lines& line7;  // 5 cm × 2.5 cm rectangle
  Lines& line8;  // right triangle
  Lines& line9;  // quarter circle
  Labels& label8;
};

// Every outline back home and every dimension label shown.
template <typename Lines, typename Labels>
void ResetPalette(const PaletteControls<Lines, Labels>& palette) {
  const auto showLabels = [&](const PaletteHome& home) {
    palette.label8(home.firstLabel).SetVisible(true);
    palette.label8(home.firstLabel + 1).SetVisible(true);
  };
  PlaceSquare(palette.line6, kSquareHome.x, kSquareHome.y);
  showLabels(kSquareHome);
  PlaceHalfRect(palette.line7, kHalfRectHome.x, kHalfRectHome.y);
  showLabels(kHalfRectHome);
  PlaceTriangle(palette.line8, kTriangleHome.x, kTriangleHome.y);
  showLabels(kTriangleHome);
  PlaceQuarterCircle(palette.line9, kQuarterCircleHome.x, kQuarterCircleHome.y);
  showLabels(kQuarterCircleHome);
}

}  // namespace kansu
