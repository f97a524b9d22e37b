#include <gtest/gtest.h>

#include <array>
#include <initializer_list>

#include "model/AreaTable.h"

namespace kansu {
namespace {

using K = PieceKind;

ExerciseState StateWithCells(K cell0, K cell1, K cell2) {
  ExerciseState state;
  state.arcArea = kQuarterCircleProfile;
  state.cells = {cell0, cell1, cell2};
  BuildAreaTable(state);
  return state;
}

// The profiles of the pieces at j = 0 … 10 half-centimetres, in tenths of a cm² for the
// quarter circle and in eighths for the others, written out from the lesson's table.
double Profile(K kind, int j) {
  // clang-format off
  constexpr std::array<int, 11> quarterCircleTenths{0,   8,   21,  38,  57, 78,
                                                    100, 124, 148, 173, 198};
  // clang-format on
  switch (kind) {
    case K::None: return 0;
    case K::QuarterCircle: return quarterCircleTenths[j] / 10.0;
    case K::Triangle: return j * j / 8.0;
    case K::HalfRect: return 1.25 * j;
    case K::Square: return 2.5 * j;
  }
  return -1;
}

TEST(BuildAreaTable, NamedFigures) {
  const struct {
    std::array<K, 3> cells;
    std::initializer_list<std::pair<int, double>> entries;  // index 2·x, y in cm²
  } cases[] = {
      {{K::None, K::None, K::None}, {{0, 0}, {1, 0}, {16, 0}, {30, 0}, {32, 0}}},
      {{K::Square, K::None, K::Triangle},
       {{1, 2.5}, {10, 25}, {20, 25}, {24, 27}, {30, 37.5}, {31, 37.5}, {32, 37.5}}},
      {{K::QuarterCircle, K::HalfRect, K::None},
       {{2, 2.1}, {10, 19.8}, {15, 26.05}, {20, 32.3}, {30, 32.3}}},
      {{K::None, K::None, K::QuarterCircle}, {{26, 10}, {30, 19.8}}},
      {{K::Triangle, K::Triangle, K::Triangle}, {{1, 0.125}, {10, 12.5}, {30, 37.5}}},
      {{K::QuarterCircle, K::None, K::None}, {{6, 10}, {10, 19.8}, {32, 19.8}}},
      {{K::Square, K::Square, K::Square}, {{30, 75}, {32, 75}}},
  };
  for (const auto& c : cases) {
    const ExerciseState state = StateWithCells(c.cells[0], c.cells[1], c.cells[2]);
    for (const auto& [index, expected] : c.entries) {
      // Exact equality: the entries are held exactly, so 19.8 is 19.8 and not 19.7999.
      EXPECT_EQ(state.area[index].Cm2(), expected) << "cells " << int(c.cells[0]) << int(c.cells[1])
                                                   << int(c.cells[2]) << ", index " << index;
    }
  }
}

TEST(BuildAreaTable, EveryChoiceOfPiecesFollowsTheProfiles) {
  for (int a = 0; a < kPieceKindCount; ++a) {
    for (int b = 0; b < kPieceKindCount; ++b) {
      for (int c = 0; c < kPieceKindCount; ++c) {
        const std::array<K, 3> cells{K(a), K(b), K(c)};
        const ExerciseState state = StateWithCells(cells[0], cells[1], cells[2]);
        double before = 0;  // the whole pieces of the cells already out
        for (int i = 0; i < 3; ++i) {
          for (int j = 0; j <= 10; ++j) {
            const int n = 10 * i + j;
            ASSERT_DOUBLE_EQ(state.area[n].Cm2(), before + Profile(cells[i], j))
                << "cells " << a << b << c << ", n " << n;
          }
          before += Profile(cells[i], 10);
        }
        ASSERT_EQ(state.area[31], state.area[30]);
        ASSERT_EQ(state.area[32], state.area[30]);
        for (int n = 0; n <= 32; n += 2) {
          // Whole centimetres are whole tenths, so the value table's cut leaves them alone.
          ASSERT_EQ(state.area[n].CutToOneDecimal(), state.area[n]) << "n " << n;
        }
      }
    }
  }
}

TEST(BuildAreaTable, RebuildingRestoresEntriesTheTableCut) {
  ExerciseState state = StateWithCells(K::Triangle, K::HalfRect, K::None);
  const auto built = state.area;
  state.area[3] = state.area[3].CutToOneDecimal();  // 1.125 → 1.1
  EXPECT_EQ(state.area[3].Cm2(), 1.1);
  BuildAreaTable(state);
  EXPECT_EQ(state.area, built);
  BuildAreaTable(state);
  EXPECT_EQ(state.area, built);
}

TEST(Area, CutToOneDecimalDropsFurtherDecimals) {
  // clang-format off
  const struct {
    int fortieths;
    double expected;
  } cases[] = {
      {0, 0},         {1, 0},          {3, 0},       {4, 0.1},   {5, 0.1},
      {1083, 27},     // 27.075
      {1084, 27.1},   {552, 13.8},     {551, 13.7},  // a hair below 13.8 drops a tenth
      {-1, -0.1},     {-4, -0.1},      {-5, -0.2},
  };
  // clang-format on
  for (const auto& c : cases) {
    EXPECT_EQ(Area::FromFortieths(c.fortieths).CutToOneDecimal().Cm2(), c.expected)
        << c.fortieths << "/40";
  }
}

TEST(Area, NearestToReadsTheSinglePrecisionProfileAsExactTenths) {
  for (int j = 0; j < kArcAreaSize; ++j) {
    EXPECT_EQ(Area::NearestTo(kQuarterCircleProfile[j]).Fortieths() % 4, 0) << j;
  }
  EXPECT_EQ(Area::NearestTo(19.8f).Cm2(), 19.8);
}

}  // namespace
}  // namespace kansu
