#include "sound/GraphSound.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "model/AreaTable.h"
#include "model/ExerciseState.h"
#include "sound/SoundClip.h"
#include "SampleMeasures.h"

namespace kansu {
namespace {

using test::LoudnessBetween;
using test::PitchBetween;
using test::SwellTimes;

// The points of the graph drawn after `steps` steps of the figure made of `cells`.
std::vector<Area> GraphAfter(std::array<PieceKind, kCellCount> cells, int steps) {
  ExerciseState state;
  state.cells = cells;
  state.arcArea = kQuarterCircleProfile;
  BuildAreaTable(state);
  return {state.area.begin(), state.area.begin() + steps + 1};
}

// The time, seconds, at which the clip of a graph `lastX` cm long passes x.
double TimeOf(double x, double lastX) { return kGraphSeconds * x / lastX; }

constexpr PieceKind kNone = PieceKind::None, kSquare = PieceKind::Square,
                    kHalf = PieceKind::HalfRect, kTriangle = PieceKind::Triangle,
                    kArc = PieceKind::QuarterCircle;

struct LevelCase {
  std::array<PieceKind, kCellCount> cells;
  int steps;
  double fromX, toX;  // where the graph is level
};

TEST(GraphSound, ALevelStretchHoldsItsPitch) {
  const LevelCase cases[] = {
      {{kSquare, kNone, kNone}, 30, 5, 15},   // level at 25 cm² after the square
      {{kNone, kNone, kNone}, 30, 0, 15},     // nothing ever leaves: level at 0
      {{kNone, kHalf, kSquare}, 12, 0, 5},    // level at 0 until the rectangle leaves
      {{kArc, kNone, kHalf}, 20, 5, 10},      // level at the whole quarter circle
  };
  for (const LevelCase& c : cases) {
    const std::vector<Area> points = GraphAfter(c.cells, c.steps);
    const SoundClip clip = SoundOfGraph(points);
    const double lastX = c.steps / 2.0;
    // Tenth-second windows, clear of the fades and of the bends at either end.
    const double from = TimeOf(c.fromX, lastX) + 0.05, to = TimeOf(c.toX, lastX) - 0.05;
    double low = 1e9, high = 0;
    for (double t = from; t + 0.1 <= to; t += 0.1) {
      const double pitch = PitchBetween(clip, t, t + 0.1);
      low = std::min(low, pitch);
      high = std::max(high, pitch);
    }
    ASSERT_GT(low, 0) << "steps " << c.steps;
    EXPECT_LT(high / low, 1.005) << "steps " << c.steps << ": " << low << " … " << high << " Hz";
  }
}

TEST(GraphSound, ThePitchClimbsAnOctaveForEveryFortySquareCentimetres) {
  // Three squares: level stretches at 0 (none yet), and at 25, 50, 75 cm² after each square.
  struct Row {
    std::array<PieceKind, kCellCount> cells;
    double y;  // the level of the graph's last 3 cm
  };
  const Row rows[] = {{{kNone, kNone, kNone}, 0},
                      {{kSquare, kNone, kNone}, 25},
                      {{kSquare, kSquare, kNone}, 50},
                      {{kHalf, kSquare, kNone}, 37.5}};
  for (const Row& row : rows) {
    const SoundClip clip = SoundOfGraph(GraphAfter(row.cells, 30));
    const double pitch = PitchBetween(clip, TimeOf(12, 15), TimeOf(14.5, 15));
    const double expected = 220 * std::pow(2.0, row.y / 40);
    EXPECT_NEAR(pitch / expected, 1.0, 0.01) << "y " << row.y << ": " << pitch << " Hz";
  }
  // The ends of the scale, from single steps.
  EXPECT_NEAR(PitchBetween(SoundOfStep(0, Area{}), 0.02, 0.13), 220, 2.5);
  EXPECT_NEAR(PitchBetween(SoundOfStep(15, Area::FromFortieths(80 * 40)), 0.02, 0.13), 880, 9);
}

// log₂ of the pitch in `count` equal windows between two places of the graph.
std::vector<double> OctavesAlong(const SoundClip& clip, double lastX, double fromX, double toX,
                                 int count) {
  std::vector<double> octaves;
  const double width = (TimeOf(toX, lastX) - TimeOf(fromX, lastX)) / count;
  for (int i = 0; i < count; ++i) {
    const double start = TimeOf(fromX, lastX) + i * width;
    octaves.push_back(std::log2(PitchBetween(clip, start, start + width)));
  }
  return octaves;
}

TEST(GraphSound, AStraightRiseRisesEvenly) {
  struct Rise {
    std::array<PieceKind, kCellCount> cells;
    int steps;
    double fromX, toX;
  };
  const Rise rises[] = {{{kSquare, kNone, kNone}, 30, 0.2, 4.8},
                        {{kSquare, kSquare, kSquare}, 30, 0.5, 14.5},
                        {{kNone, kHalf, kNone}, 20, 5.2, 9.8}};
  for (const Rise& rise : rises) {
    const SoundClip clip = SoundOfGraph(GraphAfter(rise.cells, rise.steps));
    const std::vector<double> octaves = OctavesAlong(clip, rise.steps / 2.0, rise.fromX, rise.toX, 6);
    std::vector<double> climbs;
    for (std::size_t i = 1; i < octaves.size(); ++i) climbs.push_back(octaves[i] - octaves[i - 1]);
    for (const double climb : climbs) {
      EXPECT_GT(climb, 0) << "steps " << rise.steps;
      EXPECT_NEAR(climb / climbs.front(), 1.0, 0.05) << "steps " << rise.steps;
    }
  }
}

TEST(GraphSound, TheTrianglesCurveBends) {
  // The triangle's area grows with the square of the distance: its pitch climbs ever faster.
  const SoundClip triangle = SoundOfGraph(GraphAfter({kTriangle, kNone, kNone}, 10));
  const std::vector<double> up = OctavesAlong(triangle, 5, 0.5, 4.5, 4);
  EXPECT_GT(up[3] - up[2], 2 * (up[1] - up[0]));
  EXPECT_GT(up[1] - up[0], 0);
}

TEST(GraphSound, ThePanMovesFromLeftToRight) {
  const SoundClip clip = SoundOfGraph(GraphAfter({kSquare, kNone, kNone}, 30));
  double lastShare = -1;
  for (double x = 0.25; x < 15; x += 1) {
    const double t = TimeOf(x, 15);
    const double left = LoudnessBetween(clip, 0, t, t + 0.05);
    const double right = LoudnessBetween(clip, 1, t, t + 0.05);
    const double share = right / (left + right);
    EXPECT_GT(share, lastShare) << "x " << x;
    lastShare = share;
  }
  EXPECT_GT(LoudnessBetween(clip, 0, 0.02, 0.2), 5 * LoudnessBetween(clip, 1, 0.02, 0.2));
  EXPECT_GT(LoudnessBetween(clip, 1, 2.8, 2.98), 5 * LoudnessBetween(clip, 0, 2.8, 2.98));
  // A shorter graph stays on the side of the board it has covered.
  const SoundClip half = SoundOfGraph(GraphAfter({kSquare, kNone, kNone}, 10));
  EXPECT_GT(LoudnessBetween(half, 0, 2.8, 2.98), LoudnessBetween(half, 1, 2.8, 2.98));
  // A step's tone stands where P is.
  const SoundClip atStart = SoundOfStep(0.5, Area{}), atEnd = SoundOfStep(14.5, Area{});
  EXPECT_GT(LoudnessBetween(atStart, 0, 0, 0.15), 5 * LoudnessBetween(atStart, 1, 0, 0.15));
  EXPECT_GT(LoudnessBetween(atEnd, 1, 0, 0.15), 5 * LoudnessBetween(atEnd, 0, 0, 0.15));
}

TEST(GraphSound, TheTicksFallAtWholeCentimetres) {
  struct Row {
    std::array<PieceKind, kCellCount> cells;
    int steps;
  };
  const Row rows[] = {{{kSquare, kNone, kNone}, 30},
                      {{kTriangle, kArc, kHalf}, 30},
                      {{kNone, kNone, kNone}, 7},
                      {{kSquare, kNone, kNone}, 3}};
  for (const Row& row : rows) {
    const double lastX = row.steps / 2.0;
    const std::vector<double> swells = SwellTimes(SoundOfGraph(GraphAfter(row.cells, row.steps)));
    std::vector<double> wholes;
    for (int cm = 1; cm < lastX; ++cm) wholes.push_back(TimeOf(cm, lastX));
    ASSERT_EQ(swells.size(), wholes.size()) << "steps " << row.steps;
    for (std::size_t i = 0; i < wholes.size(); ++i) {
      // Heard within a few milliseconds after the graph passes the centimetre.
      EXPECT_NEAR(swells[i] - wholes[i], 0.006, 0.004) << "steps " << row.steps << ", " << i + 1 << " cm";
    }
  }
}

TEST(GraphSound, StartsAndEndsWithoutAClickAndNeverJumps) {
  const SoundClip clips[] = {SoundOfGraph(GraphAfter({kSquare, kSquare, kSquare}, 30)),
                             SoundOfGraph(GraphAfter({kTriangle, kNone, kNone}, 1)),
                             SoundOfStep(7, Area::FromFortieths(1000))};
  for (const SoundClip& clip : clips) {
    ASSERT_FALSE(clip.Empty());
    const std::size_t last = clip.Frames() - 1;
    EXPECT_LT(std::abs(clip.Left(0)) + std::abs(clip.Right(0)), 1e-3);
    EXPECT_LT(std::abs(clip.Left(last)) + std::abs(clip.Right(last)), 1e-3);
    // At most the steepest slope of the loudest tone (880 Hz, twice the swell): a jump in
    // phase or in level would be far more.
    float steepest = 0;
    for (std::size_t f = 1; f <= last; ++f) {
      steepest = std::max({steepest, std::abs(clip.Left(f) - clip.Left(f - 1)),
                           std::abs(clip.Right(f) - clip.Right(f - 1))});
    }
    EXPECT_LT(steepest, 0.1f);
    EXPECT_GT(steepest, 0.005f);
  }
}

TEST(GraphSound, NothingDrawnIsNothingHeard) {
  EXPECT_TRUE(SoundOfGraph({}).Empty());
  const std::vector<Area> one{Area::FromFortieths(40)};
  EXPECT_TRUE(SoundOfGraph(one).Empty());
  // However long the graph, about three seconds.
  for (const int steps : {1, 10, 30}) {
    EXPECT_NEAR(SoundOfGraph(GraphAfter({kSquare, kNone, kNone}, steps)).Seconds(), 3.0, 0.01);
  }
}

TEST(Pcm16Bytes, FullScaleIsTheLargest16BitValueAndBeyondIsHeld) {
  struct Row {
    float sample;
    std::uint8_t low, high;
  };
  const Row rows[] = {{0.0f, 0x00, 0x00},  {1.0f, 0xFF, 0x7F},  {-1.0f, 0x01, 0x80},
                      {2.5f, 0xFF, 0x7F},  {-3.0f, 0x01, 0x80}, {0.5f, 0x00, 0x40},
                      {-0.5f, 0x00, 0xC0}, {1.0f / 32767, 0x01, 0x00}};
  SoundClip clip;
  for (const Row& row : rows) clip.samples.push_back(row.sample);
  const std::vector<std::uint8_t> bytes = Pcm16Bytes(clip);
  ASSERT_EQ(bytes.size(), 2 * std::size(rows));
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    EXPECT_EQ(bytes[2 * i], rows[i].low) << "sample " << rows[i].sample;
    EXPECT_EQ(bytes[2 * i + 1], rows[i].high) << "sample " << rows[i].sample;
  }
}

}  // namespace
}  // namespace kansu
