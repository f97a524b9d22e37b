// A move of the pointer while the pupil draws the prediction: the graph box is drawn afresh
// (the paper, three kept graphs, the prediction, the curve of 30 steps, the grid over them),
// the worst a stroke can cost per move. On the program's own graph box, no widget attached.
#include <benchmark/benchmark.h>

#include "model/AreaTable.h"
#include "model/GraphScale.h"
#include "platform/qt/QtEventLoop.h"
#include "support/LessonWindow.h"
#include "ui/Form1.h"

namespace {

using namespace kansu;

void BM_PredictionStrokeMove(benchmark::State& state) {
  QtEventLoop loop;  // never run: nothing here pauses or pumps events
  Form1 form(loop, bench::JapaneseFontOrExit());
  form.Form_Load();
  form.GraphCheck().SetValue(1);
  form.SetKeepGraphs(true);
  // Three figures stepped to the end and dropped, then a fourth stepped out whole.
  const PieceKind figures[] = {PieceKind::Square, PieceKind::Triangle, PieceKind::HalfRect,
                               PieceKind::QuarterCircle};
  for (PieceKind kind : figures) {
    form.State().cells = {kind, kind, PieceKind::None};
    form.Command2_Click();
    for (int step = 0; step < 30; ++step) form.susumu_Click();
    if (kind != PieceKind::QuarterCircle) {
      form.State().dragKind = kind;
      form.kokuban_MouseUp({1, 0, 445, 225});  // a drop into the middle cell keeps the graph
    }
  }
  // A stroke across the whole paper, then back and forth over it: every move changes a point.
  form.gamen_MouseDown({1, 0, static_cast<float>(kGraphOriginX), 300});
  for (int x = 0; x <= 315; x += 5) form.gamen_MouseMove({1, 0, static_cast<float>(35 + x), 300});
  // Back and forth over x = 7.5 … 8 cm, a little higher each time: two points change with
  // each move.
  float y = 200;
  bool right = false;
  for (auto _ : state) {
    y = y > 100 ? y - 6 : 200;
    right = !right;
    form.gamen_MouseMove({1, 0, right ? 210.0F : 190.0F, y});
    benchmark::DoNotOptimize(form.gamen().Image().Image().Data());
  }
  form.gamen_MouseUp({1, 0, 200, y});
}
BENCHMARK(BM_PredictionStrokeMove)->Unit(benchmark::kMicrosecond);

}  // namespace
