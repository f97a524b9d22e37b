// The teacher's tools on a window in the middle of a lesson: the picture at twice and four
// times the window's pixels, its PNG, and the worksheet's items.
#include <benchmark/benchmark.h>

#include "support/LessonWindow.h"
#include "teacher/Png.h"
#include "teacher/Worksheet.h"
#include "ui/TeacherLesson.h"
#include "toolkit/LessonPicture.h"
#include "platform/qt/QtEventLoop.h"

namespace {

using namespace kansu;

// The picture boxes' kept images are at the screen's scale (1 here): the picture draws them
// again at its own.
void BM_LessonPicture(benchmark::State& state) {
  QtEventLoop loop;
  bench::LessonWindow window(loop);
  const int scale = static_cast<int>(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(DrawLessonPicture(window.Form().form(), scale));
  }
}
BENCHMARK(BM_LessonPicture)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_EncodePng(benchmark::State& state) {
  QtEventLoop loop;
  bench::LessonWindow window(loop);
  const PixelImage picture =
      DrawLessonPicture(window.Form().form(), static_cast<int>(state.range(0)));
  std::size_t bytes = 0;
  for (auto _ : state) bytes = EncodePng(picture).size();
  state.counters["bytes"] = static_cast<double>(bytes);
  state.counters["raw_bytes"] = static_cast<double>(picture.Width()) * picture.Height() * 3;
}
BENCHMARK(BM_EncodePng)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_Worksheet(benchmark::State& state) {
  QtEventLoop loop;
  bench::LessonWindow window(loop);
  const WorksheetLesson lesson = WorksheetLessonOf(window.Form());
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        MakeWorksheet(lesson, WorksheetKind::Answers, bench::JapaneseFontOrExit()));
  }
}
BENCHMARK(BM_Worksheet)->Unit(benchmark::kMillisecond);

}  // namespace
