// The timing benchmarks: the pieces of a step on their own, and "出す" on the shown window,
// run in one process with their repetitions interleaved, so that the step and the Cls it is
// compared with meet the same machine. With --summary=FILE, the medians, the ratio and the
// goals are also written to FILE as Markdown.
#include <benchmark/benchmark.h>

#include <QApplication>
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

void WriteSummary(const std::string& path, const MedianKeeper& medians, const StepRecord& steps) {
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
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  // The program's own application set-up, so that the window paints as it does for a pupil.
  QApplication application(argc, argv);
  kansu::SetUpApplicationLook();

  kansu::QtEventLoop loop;
  StepRecord steps;
  {
    LessonWindow window(loop);
    RegisterWindowBenchmarks(window, steps);
    MedianKeeper reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (!summary.empty()) WriteSummary(summary, reporter, steps);
  }
  return 0;
}
