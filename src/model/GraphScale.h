#pragma once

// The scale of the graph of y against x, in pixels of the graph box (origin top-left,
// y downwards). The graph's last plotted point is part of the exercise state, so its
// origin is kept here with the rest of the model's fixed numbers.

namespace kansu {

inline constexpr double kGraphOriginX = 35;             // pixel of x = 0
inline constexpr double kGraphOriginY = 465;            // pixel of y = 0
inline constexpr double kGraphPixelsPerCm = 21;         // along x
inline constexpr double kGraphPixelsPerCm2 = 21.0 / 4;  // along y: 21 pixels per 4 cm²
// The squared paper reaches up to this pixel row and right to this column.
inline constexpr double kGraphPaperTop = 10;
inline constexpr double kGraphPaperRight = 385;

}  // namespace kansu
