#pragma once

#include <array>
#include <cstdint>

#include "model/Area.h"
#include "model/BoardGeometry.h"
#include "model/GraphScale.h"
#include "model/PieceKind.h"

namespace kansu {

inline constexpr int kAreaTableSize = 33;  // entries 0 … 32: x = 0, 0.5, …, 16 cm
inline constexpr int kArcAreaSize = 11;    // the quarter-circle profile at j = 0 … 10

// The state of the exercise, kept for the whole run of the program. Positions are board
// pixels; the 16-bit members hold whole numbers that the program stores rounded half to even.
struct ExerciseState {
  // The corners of rectangle ABCD (dx and dy: corner D).
  double ax = kCornerA.x, ay = kCornerA.y;
  double bx = kCornerB.x, by = kCornerB.y;
  double cx = kCornerC.x, cy = kCornerC.y;
  double dx = kCornerD.x;
  std::int16_t dy = static_cast<std::int16_t>(kCornerD.y);

  double px = kStartPx;  // x of P, the figure's left end: 310 − 9·k for k = 0 … 30
  std::int16_t py = static_cast<std::int16_t>(kBaseLineY);  // y of the base line

  PieceKind dragKind = PieceKind::None;       // the piece being dragged; None when no drag
  std::array<PieceKind, kCellCount> cells{};  // the piece in each cell; cell 0 is the one at P
  int dragCell = 0;  // the cell the last drag out of a cell started from; 0 before any

  // The area outside the rectangle after n half-centimetres of travel, at index n = 2·x.
  std::array<Area, kAreaTableSize> area{};
  // The quarter-circle profile in cm², single precision; filled once when the window loads.
  std::array<float, kArcAreaSize> arcArea{};

  double gx = kGraphOriginX;  // x pixel of the last plotted graph point; may end in .5
  std::int16_t gy = static_cast<std::int16_t>(kGraphOriginY);  // its y pixel
  std::int16_t stopFlag = 0;                                   // 1 asks the automatic run to stop
};

// Back to the start: no drag, empty cells, the corners, P on B, the graph's last point at its
// origin. The area tables, dragCell and stopFlag are left as they are.
void ResetExercise(ExerciseState& state);

// One step of P out of the rectangle (9 pixels left). False, and P unchanged, at the end.
bool StepOut(ExerciseState& state);

// One step of P back (9 pixels right). False, and P unchanged, at the start.
bool StepBack(ExerciseState& state);

}  // namespace kansu
