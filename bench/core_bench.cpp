// The costs that every step of P is made of, measured on the core alone. Run with
// ./bench/run (see the README); not part of the tests.
#include <benchmark/benchmark.h>

#include "board/FloodFill.h"
#include "board/Surface.h"
#include "model/AreaTable.h"

namespace {

using namespace kansu;

constexpr int kBoardWidth = 597;  // the board's drawable pixels
constexpr int kBoardHeight = 397;
constexpr Colour kBoardGreen = 0x008000;

void BM_BuildAreaTable(benchmark::State& state) {
  ExerciseState exercise;
  exercise.arcArea = kQuarterCircleProfile;
  exercise.cells = {PieceKind::QuarterCircle, PieceKind::Triangle, PieceKind::HalfRect};
  for (auto _ : state) {
    BuildAreaTable(exercise);
    benchmark::DoNotOptimize(exercise.area);
  }
}
BENCHMARK(BM_BuildAreaTable);

void BM_ClsBoard(benchmark::State& state) {
  Surface board(kBoardWidth, kBoardHeight, kBoardGreen);
  for (auto _ : state) {
    board.Cls();
    benchmark::DoNotOptimize(board.Image().Data());
  }
}
BENCHMARK(BM_ClsBoard);

// One fill of a 90 × 90 square piece, as the board fills each piece; the colour alternates so
// that every round paints the whole region again.
void BM_FloodFillPiece(benchmark::State& state) {
  Surface board(kBoardWidth, kBoardHeight, kBoardGreen);
  board.SetForeColor(0x00FFFF);
  board.SetDrawWidth(2);
  board.Line(310, 270, 400, 270);
  board.LineTo(400, 180);
  board.LineTo(310, 180);
  board.LineTo(310, 270);
  board.SetFillStyle(FillStyle::Solid);
  bool white = false;
  for (auto _ : state) {
    board.SetFillColor(white ? 0xFFFFFF : 0xC0C0C0);
    board.FloodFill(395, 268, board.ForeColor());
    white = !white;
    benchmark::DoNotOptimize(board.Image().Data());
  }
}
BENCHMARK(BM_FloodFillPiece);

}  // namespace

BENCHMARK_MAIN();
