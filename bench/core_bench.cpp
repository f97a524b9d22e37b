// The pieces every step of P is made of, each on its own, on the real picture boxes' images
// with no widget attached (so nothing but the drawing itself is timed).
#include <benchmark/benchmark.h>

#include <string>

#include "app/FontFile.h"
#include "board/Figure.h"
#include "board/FloodFill.h"
#include "board/Font.h"
#include "board/Surface.h"
#include "chart/Graph.h"
#include "chart/ValueTable.h"
#include "model/AreaTable.h"
#include "model/BoardGeometry.h"
#include "model/DistanceText.h"
#include "support/LessonWindow.h"
#include "ui/Form1.h"
#include "platform/qt/QtEventLoop.h"

namespace {

using namespace kansu;

constexpr Cells kLessonCells{PieceKind::Square, PieceKind::Triangle, PieceKind::QuarterCircle};
constexpr Colour kYellowOutline = 0x00FFFF;

// P's place after `steps` steps out of 30.
double PxAfter(int steps) { return kStartPx - kStepPixels * steps; }

// A window that is never shown: its picture boxes are the program's own, with their sizes,
// colours and fonts, but no widget listens to their changes.
class UnshownForm {
 public:
  UnshownForm() : form_(loop_, bench::JapaneseFontOrExit()) {
    form_.Form_Load();
    form_.State().cells = kLessonCells;
    form_.kokuban().Image().SetForeColor(kYellowOutline);
    BuildAreaTable(form_.State());
  }
  Form1& operator*() { return form_; }
  Form1* operator->() { return &form_; }

 private:
  QtEventLoop loop_;  // never run: nothing here pauses or pumps events
  Form1 form_;
};

// Loading the mapped font as the program starts: its tables checked against the file (the
// glyph index and the character map read whole), then handed to stb_truetype.
void BM_LoadFont(benchmark::State& state) {
  FontFile file;
  std::string error;
  if (!FindJapaneseFont(file, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (auto _ : state) {
    std::shared_ptr<const Font> font = Font::Load(file.bytes, &error);
    if (!font) state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(font.get());
  }
}
BENCHMARK(BM_LoadFont)->Unit(benchmark::kMicrosecond);

void BM_ClsBoard(benchmark::State& state) {
  UnshownForm form;
  Surface& board = form->kokuban().Image();
  // A Cls clears only what was drawn since the last one; a new back colour each time makes
  // it fill every pixel, the raw cost the step is compared with.
  Colour back = board.BackColor();
  for (auto _ : state) {
    back ^= 0x000001;
    board.SetBackColor(back);
    board.Cls();
    benchmark::DoNotOptimize(board.Image().Data());
  }
}
BENCHMARK(BM_ClsBoard)->Unit(benchmark::kMicrosecond);

void BM_BuildAreaTable(benchmark::State& state) {
  UnshownForm form;
  for (auto _ : state) {
    BuildAreaTable(form->State());
    benchmark::DoNotOptimize(form->State().area);
  }
}
BENCHMARK(BM_BuildAreaTable)->Unit(benchmark::kMicrosecond);

// The whole figure with the grid under it, at each of P's 31 places in turn.
void BM_DrawFigure(benchmark::State& state) {
  UnshownForm form;
  Surface& board = form->kokuban().Image();
  int steps = 0;
  for (auto _ : state) {
    DrawFigure(board, kLessonCells, static_cast<std::int16_t>(PxAfter(steps)), true);
    benchmark::DoNotOptimize(board.Image().Data());
    steps = (steps + 1) % (kStepCount + 1);
  }
}
BENCHMARK(BM_DrawFigure)->Unit(benchmark::kMicrosecond);

// One fill of a 90 × 90 square piece, as the board fills each piece; the colour alternates so
// that every round paints the whole region again.
void BM_FloodFillPiece(benchmark::State& state) {
  UnshownForm form;
  Surface& board = form->kokuban().Image();
  board.Cls();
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
BENCHMARK(BM_FloodFillPiece)->Unit(benchmark::kMicrosecond);

// The column of each whole distance 0 … 15 cm in turn, as a run out prints them.
void BM_PrintTableEntry(benchmark::State& state) {
  UnshownForm form;
  Surface& hyo = form->hyo().Image();
  std::string texts[16];
  for (int x = 0; x <= 15; ++x) texts[x] = DistanceText(PxAfter(2 * x));
  int x = 0;
  for (auto _ : state) {
    PrintTableEntry(hyo, form->State(), texts[x], 0);
    benchmark::DoNotOptimize(hyo.Image().Data());
    x = (x + 1) % 16;
  }
}
BENCHMARK(BM_PrintTableEntry)->Unit(benchmark::kMicrosecond);

// The segment of each half-centimetre step 0.5 … 15 cm in turn, each followed by the grid and
// its labels drawn again over the curve, as a run out plots them.
void BM_PlotGraphSegment(benchmark::State& state) {
  UnshownForm form;
  Surface& gamen = form->gamen().Image();
  ExerciseState& exercise = form->State();
  std::string texts[kStepCount + 1];
  for (int steps = 1; steps <= kStepCount; ++steps) texts[steps] = DistanceText(PxAfter(steps));
  int steps = 1;
  for (auto _ : state) {
    exercise.px = PxAfter(steps);
    PlotGraphSegment(gamen, exercise, texts[steps], 0);
    benchmark::DoNotOptimize(gamen.Image().Data());
    if (++steps > kStepCount) {
      steps = 1;
      exercise.gx = kGraphOriginX;
      exercise.gy = static_cast<std::int16_t>(kGraphOriginY);
    }
  }
}
BENCHMARK(BM_PlotGraphSegment)->Unit(benchmark::kMicrosecond);

}  // namespace
