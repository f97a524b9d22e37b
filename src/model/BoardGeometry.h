#pragma once

// The fixed geometry of the exercise, in pixels of the board (origin top-left, y downwards).
// 18 pixels are 1 cm; P moves in steps of 9 pixels (0.5 cm).

namespace kansu {

struct BoardPoint {
  double x;
  double y;
};

inline constexpr double kPixelsPerCm = 18;
inline constexpr double kStepPixels = 9;

// Rectangle ABCD, 15 cm × 5 cm. The figure leaves it to the left through side AB.
inline constexpr BoardPoint kCornerA{310, 180};
inline constexpr BoardPoint kCornerB{310, 270};
inline constexpr BoardPoint kCornerC{580, 270};
inline constexpr BoardPoint kCornerD{580, 180};

inline constexpr double kBaseLineY = 270;    // the base line, on which P and every piece stand
inline constexpr double kBaseLineLeft = 20;  // the base line runs from here to C
inline constexpr double kCellTop = 180;      // top of the cells, level with AD
inline constexpr double kCellWidth = 90;     // 5 cm
inline constexpr int kCellCount = 3;

// P's path: 310 at the start (P on B), 40 at the end (15 cm out); 31 positions in all.
inline constexpr double kStartPx = 310;
inline constexpr double kEndPx = 40;
inline constexpr int kStepCount = 30;

// Where the red bar BP waits, below the board, while it is not shown.
inline constexpr double kParkedBarY = 800;

}  // namespace kansu
