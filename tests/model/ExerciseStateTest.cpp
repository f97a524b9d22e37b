/*
 * Checks how P steps along its track in 9-pixel steps between px 310 and px 40, what a reset puts
 * back, and how the read-out text and the marks follow from px. The stepping and reset tests
 * change a state of their own through the model's functions and then read its fields. The text and
 * layout tests pass px directly, so no test depends on another having run.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "model/DistanceText.h"
#include "model/ExerciseState.h"
#include "model/NumberText.h"
#include "model/TrackLayout.h"

namespace kansu {
namespace {

TEST(Stepping, ThirtyStepsOutReachTheEndAndTheThirtyFirstIsRefused) {
  ExerciseState state;
  // Positions are whole numbers, which a double holds exactly, so exact comparison works: step 30
  // gives 310 − 270 = 40.
  for (int k = 1; k <= 30; ++k) {
    ASSERT_TRUE(StepOut(state)) << "step " << k;
    ASSERT_EQ(state.px, 310 - 9 * k);
  }
  EXPECT_FALSE(StepOut(state));
  // A refused step must leave px where it was.
  EXPECT_EQ(state.px, 40);
}

TEST(Stepping, StepBackIsRefusedAtTheStartAndReachesItFromOneStepOut) {
  ExerciseState state;
  EXPECT_FALSE(StepBack(state));
  EXPECT_EQ(state.px, 310);

  state.px = 301;
  EXPECT_TRUE(StepBack(state));
  EXPECT_EQ(state.px, 310);
}

TEST(Stepping, OutAndBackRetraceTheSamePositions) {
  ExerciseState state;
  for (int k = 0; k < 30; ++k) StepOut(state);
  for (int k = 29; k >= 0; --k) {
    ASSERT_TRUE(StepBack(state));
    ASSERT_EQ(state.px, 310 - 9 * k);
  }
}

TEST(ResetExercise, RestoresTheStartAndKeepsTablesDragCellAndStopRequest) {
  // The fields set here get values unlike their starting ones, so one the reset misses, or one it
  // wrongly overwrites, shows up below.
  ExerciseState state;
  state.cells = {PieceKind::Square, PieceKind::Triangle, PieceKind::QuarterCircle};
  state.dragKind = PieceKind::HalfRect;
  state.dragCell = 2;
  state.px = 130;
  state.gx = 45.5;
  state.gy = 400;
  state.stopFlag = 1;
  state.area[7] = Area::FromFortieths(123);
  state.arcArea[3] = 3.8f;

  ResetExercise(state);

  const ExerciseState fresh;
  EXPECT_EQ(state.cells, fresh.cells);
  EXPECT_EQ(state.dragKind, PieceKind::None);
  EXPECT_EQ(state.px, 310);
  EXPECT_EQ(state.py, 270);
  EXPECT_EQ(state.gx, 35);
  EXPECT_EQ(state.gy, 465);
  EXPECT_EQ(std::make_pair(state.ax, state.ay), std::make_pair(310.0, 180.0));
  EXPECT_EQ(std::make_pair(state.bx, state.by), std::make_pair(310.0, 270.0));
  EXPECT_EQ(std::make_pair(state.cx, state.cy), std::make_pair(580.0, 270.0));
  EXPECT_EQ(state.dx, 580);
  EXPECT_EQ(state.dy, 180);

  EXPECT_EQ(state.dragCell, 2);
  EXPECT_EQ(state.stopFlag, 1);
  EXPECT_EQ(state.area[7], Area::FromFortieths(123));
  EXPECT_EQ(state.arcArea[3], 3.8f);
}

TEST(DistanceText, EveryPositionOfPReadsABlankAndOneDecimal) {
  for (int k = 0; k <= 30; ++k) {
    const double px = 310 - 9 * k;
    char expected[16];
    // k / 2.0 ends in .0 or .5, so one decimal loses nothing: k = 21, px = 121, gives " 10.5".
    std::snprintf(expected, sizeof expected, " %.1f", k / 2.0);
    EXPECT_EQ(DistanceText(px), expected) << "px = " << px;
    // The leading blank must not stop the text from reading back as the same number.
    EXPECT_EQ(NumberFromText(DistanceText(px)), k / 2.0) << "px = " << px;
  }
}

TEST(DistanceText, NamedPositions) {
  EXPECT_EQ(DistanceText(310), " 0.0");
  EXPECT_EQ(DistanceText(301), " 0.5");
  EXPECT_EQ(DistanceText(292), " 1.0");
  EXPECT_EQ(DistanceText(130), " 10.0");
  EXPECT_EQ(DistanceText(121), " 10.5");
  EXPECT_EQ(DistanceText(40), " 15.0");
}

struct TrackCase {
  double px;
  double pLetterLeft, redDotLeft, labelLeft, labelTop;
};

TEST(TrackLayout, MarksFollowP) {
  const TrackCase cases[] = {
      {310, 292, 306, 288, 300},   {301, 283, 297, 283.5, 300},
      {265, 247, 261, 265.5, 300},  // 2.5 cm: still the lower place
      {256, 238, 252, 261, 270},    // 3 cm
      {40, 22, 36, 153, 270},
  };
  // The letter stays at px − 18 and the dot at px − 4, while the label moves half as far: at px
  // 256, six steps out, it is at 288 − 6 · 4.5 = 261.
  for (const TrackCase& c : cases) {
    const TrackPlacement placement = TrackLayout(c.px);
    EXPECT_EQ(placement.pLetterLeft, c.pLetterLeft) << "px = " << c.px;
    EXPECT_EQ(placement.redDotLeft, c.redDotLeft) << "px = " << c.px;
    EXPECT_EQ(placement.distanceLabelLeft, c.labelLeft) << "px = " << c.px;
    EXPECT_EQ(placement.distanceLabelTop, c.labelTop) << "px = " << c.px;

    const LinePlacement shown = placement.redBarShown;
    EXPECT_EQ(shown.x1, 310);
    EXPECT_EQ(shown.y1, 270);
    EXPECT_EQ(shown.x2, c.px);
    EXPECT_EQ(shown.y2, 270);
    // Both bars span the same x from 310 to px; only y tells them apart.
    const LinePlacement parked = placement.redBarParked;
    EXPECT_EQ(parked.x1, 310);
    EXPECT_EQ(parked.y1, 800);
    EXPECT_EQ(parked.x2, c.px);
    EXPECT_EQ(parked.y2, 800);
  }
}

}  // namespace
}  // namespace kansu
