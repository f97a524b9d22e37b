/*
 * Puts the exercise back to its start and moves P between its two ends, clamping at each.
 */
#include "model/ExerciseState.h"

#include "model/BoardGeometry.h"
#include "model/GraphScale.h"

namespace kansu {

void ResetExercise(ExerciseState& state) {
  state.dragKind = PieceKind::None;
  state.cells.fill(PieceKind::None);
  state.ax = kCornerA.x;
  state.ay = kCornerA.y;
  state.bx = kCornerB.x;
  state.by = kCornerB.y;
  state.cx = kCornerC.x;
  state.cy = kCornerC.y;
  state.dx = kCornerD.x;
  state.dy = static_cast<std::int16_t>(kCornerD.y);
  state.px = kStartPx;
  state.py = static_cast<std::int16_t>(kBaseLineY);
  // PlotGraphSegment draws from this point, so the next curve starts at the origin.
  state.gx = kGraphOriginX;
  state.gy = static_cast<std::int16_t>(kGraphOriginY);
}

bool StepOut(ExerciseState& state) {
  state.px -= kStepPixels;
  // From 40 a step gives 31, so P goes back to 40.
  if (state.px < kEndPx) {
    state.px = kEndPx;
    return false;
  }
  return true;
}

bool StepBack(ExerciseState& state) {
  state.px += kStepPixels;
  if (state.px > kStartPx) {
    state.px = kStartPx;
    return false;
  }
  return true;
}

}  // namespace kansu
