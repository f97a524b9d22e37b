// The timing benchmarks: the pieces of a step on their own, and "出す" on the shown window,
// run in one process with their repetitions interleaved, so that the step and the Cls it is
// compared with meet the same machine. With --summary=FILE, the medians, the ratio and the
// goals are also written to FILE as Markdown.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "WindowBench.h"
#include "app/DesktopWindow.h"
#include "support/LessonWindow.h"
#include "support/Stats.h"

namespace {

using namespace kansu::bench;

constexpr double kStepGoalUs = 300;
constexpr double kStepToClsGoal = 6;
// At device scale 2 the kept images have four times the pixels; a step may take three times
// as long as at scale 1.
constexpr double kScale2ToScale1Goal = 3;
constexpr int kScale2ZoomSteps = 3;  // 100 → 125 → 150 → 200 %

// Shows the usual console table and keeps the median of every benchmark, in µs.
class MedianKeeper : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const double us =
          run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e6;
      // With a single repetition there is no aggregate; its one result stands for the median.
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        mediansUs_[run.run_name.str()] = us;
      } else if (run.run_type == Run::RT_Iteration && run.repetitions <= 1) {
        mediansUs_[run.run_name.str()] = us;
      }
    }
  }
  double MedianUs(const std::string& name) const {
    const auto found = mediansUs_.find(name);
    return found == mediansUs_.end() ? std::nan("") : found->second;
  }
  const std::map<std::string, double>& All() const { return mediansUs_; }

 private:
  std::map<std::string, double> mediansUs_;
};

void WriteSummary(const std::string& path, const MedianKeeper& medians, const StepRecord& steps,
                  const StepRecord& stepsAt2) {
  std::FILE* out = std::fopen(path.c_str(), "w");
  if (!out) {
    std::perror(path.c_str());
    return;
  }
  const double stepUs = Median(steps.withRepaintUs);
  const double handlerUs = Median(steps.handlerOnlyUs);
  const double clsUs = medians.MedianUs("BM_ClsBoard");
  const double ratio = stepUs / clsUs;

  std::fprintf(out, "| what | median | goal | |\n|---|---|---|---|\n");
  std::fprintf(out, "| a step: \"出す\" and its repaint | %.1f µs | ≤ %.0f µs | %s |\n", stepUs,
               kStepGoalUs, GoalMet(stepUs <= kStepGoalUs));
  std::fprintf(out, "| a step ÷ one `Cls` of the board (%.1f µs) | %.2f | ≤ %.0f | %s |\n", clsUs,
               ratio, kStepToClsGoal, GoalMet(ratio <= kStepToClsGoal));
  const double stepAt2Us = Median(stepsAt2.withRepaintUs);
  const double scaleRatio = stepAt2Us / stepUs;
  std::fprintf(out,
               "| a step at device scale 2 (zoom 200 %%): %.1f µs, ÷ the step at scale 1 | "
               "%.2f | ≤ %.0f | %s |\n",
               stepAt2Us, scaleRatio, kScale2ToScale1Goal,
               GoalMet(scaleRatio <= kScale2ToScale1Goal));
  std::fprintf(out, "\n");
  std::fprintf(out,
               "Steps timed: %zu with their repaint (10 %%: %.1f µs, 90 %%: %.1f µs), %zu of "
               "the handler alone (median %.1f µs, so the repaint takes about %.1f µs).\n\n",
               steps.withRepaintUs.size(), Quantile(steps.withRepaintUs, 0.1),
               Quantile(steps.withRepaintUs, 0.9), steps.handlerOnlyUs.size(), handlerUs,
               stepUs - handlerUs);
  std::fprintf(out, "The paint events of one step's repaint, in the order delivered:\n\n");
  std::fprintf(out, "| widget | region repainted (bounding box) | rectangles in the region |\n");
  std::fprintf(out, "|---|---|---|\n");
  for (const StepRecord::Paint& paint : steps.paintsOfOneStep) {
    std::fprintf(out, "| %s | %d × %d px | %d |\n", paint.widget.c_str(), paint.width, paint.height,
                 paint.rectangles);
  }
  std::fprintf(out, "\n");
  std::fprintf(out, "| benchmark | median of the repetitions' means |\n|---|---|\n");
  for (const auto& [name, us] : medians.All()) {
    std::fprintf(out, "| `%s` | %.2f µs |\n", name.c_str(), us);
  }
  std::fclose(out);
}

}  // namespace

int main(int argc, char** argv) {
  std::string summary;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--summary=", 10) == 0) {
      summary = argv[i] + 10;
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  // The offscreen screen made as large as a 4K projector's, so that the window zoomed to
  // 200 % fits on it and the zoom takes that step.
  QTemporaryDir folder;
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (platform.isEmpty() || platform == "offscreen") {
    QFile screens(folder.filePath("screens.json"));
    if (screens.open(QIODevice::WriteOnly)) {
      screens.write(R"({"screens": [{"name": "projector", "x": 0, "y": 0, "width": 3840,
                      "height": 2160, "logicalDpi": 96, "dpr": 1}]})");
      screens.close();
      qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screens.fileName()).toUtf8());
    } else {
      qputenv("QT_QPA_PLATFORM", "offscreen");
    }
  }

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  // The program's own application set-up, so that the window paints as it does for a pupil.
  QApplication application(argc, argv);
  kansu::SetUpApplicationLook();

  kansu::QtEventLoop loop;
  StepRecord steps;
  StepRecord stepsAt2;
  {
    LessonWindow window(loop);
    RegisterWindowBenchmarks(window, steps);
    // The same lesson on a second window zoomed to 200 %: every kept image at device scale 2.
    LessonWindow zoomed(loop);
    for (int i = 0; i < kScale2ZoomSteps; ++i) zoomed.View().Zoom().Step(1);
    LessonWindow::ProcessEvents();
    if (zoomed.Form().kokuban().Image().Scale() != 2) {
      std::fprintf(stderr, "kansu bench: the second window is at scale %.2f, not 2\n",
                   zoomed.Form().kokuban().Image().Scale());
      return 2;
    }
    RegisterWindowBenchmarks(zoomed, stepsAt2, "_at_scale_2");
    MedianKeeper reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (!summary.empty()) WriteSummary(summary, reporter, steps, stepsAt2);
  }
  return 0;
}
