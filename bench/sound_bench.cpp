// The lesson's sounds as the core makes them: the graph heard when the teacher asks for it,
// and the tone made at every step of an automatic run while 一歩ごとに音 is ticked.
#include <benchmark/benchmark.h>

#include <vector>

#include "model/AreaTable.h"
#include "sound/GraphSound.h"

namespace {

using namespace kansu;

std::vector<Area> WholeGraph() {
  ExerciseState state;
  state.cells = {PieceKind::Square, PieceKind::Triangle, PieceKind::QuarterCircle};
  state.arcArea = kQuarterCircleProfile;
  BuildAreaTable(state);
  return {state.area.begin(), state.area.begin() + kStepCount + 1};
}

// The whole graph, 15 cm in three seconds.
void BM_SoundOfGraph(benchmark::State& state) {
  const std::vector<Area> points = WholeGraph();
  for (auto _ : state) benchmark::DoNotOptimize(SoundOfGraph(points));
}
BENCHMARK(BM_SoundOfGraph)->Unit(benchmark::kMillisecond);

void BM_SoundOfStep(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(SoundOfStep(7.5, Area::FromFortieths(1000)));
}
BENCHMARK(BM_SoundOfStep)->Unit(benchmark::kMicrosecond);

// What the desktop hands its sink for the whole graph.
void BM_Pcm16BytesOfTheGraph(benchmark::State& state) {
  const SoundClip clip = SoundOfGraph(WholeGraph());
  for (auto _ : state) benchmark::DoNotOptimize(Pcm16Bytes(clip));
}
BENCHMARK(BM_Pcm16BytesOfTheGraph)->Unit(benchmark::kMillisecond);

}  // namespace
