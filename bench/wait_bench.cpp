// What the automatic run costs while it waits: the processor time of a whole run at " 50"
// (30 steps, each followed by a pause of 250 ms) against its wall time, and how close the
// toolkit's pause comes to the time asked, alone and inside that run. Writes Markdown to the
// file given by --summary=FILE, and to standard output.
#include <time.h>

#include <QApplication>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "app/DesktopWindow.h"
#include "model/BoardGeometry.h"
#include "support/LessonWindow.h"
#include "support/Stats.h"
#include "platform/qt/QtEventLoop.h"

namespace {

using namespace kansu;
using bench::GoalMet;
using bench::Median;
using bench::Quantile;
using Clock = std::chrono::steady_clock;

// Kept as a fraction: Report multiplies it by 100 and prints it with no decimals, so 0.03 shows as
// 3 %.
constexpr double kProcessorShareGoal = 0.03;  // of one core
constexpr double kPauseErrorGoalMs = 2;
constexpr int kAutomaticRuns = 3;
constexpr int kPausesPerAskedTime = 15;
// Report labels row i with kAskedMs[i], so main must measure the pauses in this order.
constexpr std::int32_t kAskedMs[] = {1, 2, 5, 10, 20, 50, 100, 250};

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Processor time of the whole process, every thread, in ms.
double ProcessorMs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

// The toolkit's own pause, with how far each one missed the time asked, and the processor time
// spent inside the pauses (the events handled there included).
class TimedPauses : public QtEventLoop {
 public:
  // The form pauses through this same object, so one override records both the lone pauses and
  // those inside a run.
  bool Pause(std::int32_t milliseconds) override {
    // The processor readings enclose the wall-clock ones, so their own cost stays out of the
    // pause's error.
    const double processorStart = ProcessorMs();
    const Clock::time_point start = Clock::now();
    const bool going = QtEventLoop::Pause(milliseconds);
    // Too short and too long count alike: 250 ms asked and 251.2 ms measured gives 1.2.
    errorsMs_.push_back(std::fabs(MillisecondsSince(start) - milliseconds));
    processorInPausesMs_ += ProcessorMs() - processorStart;
    return going;
  }
  // Taking the list leaves it empty, so each batch of pauses starts afresh.
  std::vector<double> TakeErrors() { return std::exchange(errorsMs_, {}); }
  double TakeProcessorInPausesMs() { return std::exchange(processorInPausesMs_, 0); }

 private:
  std::vector<double> errorsMs_;
  double processorInPausesMs_ = 0;
};

struct RunFigures {
  double wallMs = 0;
  double processorMs = 0;
  double processorInPausesMs = 0;  // of processorMs
  int steps = 0;
};

// `loop` must be the one the window was built on, with its processor total already taken;
// otherwise earlier pauses would be counted in this run.
RunFigures AutomaticRun(bench::LessonWindow& window, TimedPauses& loop) {
  Form1& form = window.Form();
  form.Command2_Click();  // P back to its start; the pieces stay
  form.Combo1().SetText(" 50");
  // Done before the clocks start, so that work left over from the two changes above is not charged
  // to the run.
  bench::LessonWindow::ProcessEvents();
  const double processorStart = ProcessorMs();
  const Clock::time_point start = Clock::now();
  // The figures below rely on this call returning only when the run is over.
  form.jidou_Click();
  RunFigures figures;
  figures.wallMs = MillisecondsSince(start);
  figures.processorMs = ProcessorMs() - processorStart;
  figures.processorInPausesMs = loop.TakeProcessorInPausesMs();
  // The steps come from the distance P has moved down from its start, so a run cut short shows
  // fewer; rounding absorbs any floating-point remainder.
  figures.steps = static_cast<int>(std::lround((kStartPx - form.State().px) / kStepPixels));
  return figures;
}

// Without samples a median is NaN, which fails every `<=`, so its goal reads as not met.
void Report(std::FILE* out, const std::vector<RunFigures>& runs,
            const std::vector<std::vector<double>>& aloneErrors,
            const std::vector<double>& inRunErrors) {
  // Stays in run order, because Median sorts its own copy; the rows below pair shares[i] with
  // runs[i].
  std::vector<double> shares;
  for (const RunFigures& run : runs) shares.push_back(run.processorMs / run.wallMs);
  const double share = Median(shares);
  // All asked times are pooled: 8 times of 15 pauses make 120 errors, whose median lies halfway
  // between the 60th and 61st in order.
  std::vector<double> allAlone;
  for (const auto& errors : aloneErrors)
    allAlone.insert(allAlone.end(), errors.begin(), errors.end());
  const double aloneError = Median(allAlone);
  const double inRunError = Median(inRunErrors);

  std::fprintf(out, "| what | median | goal | |\n|---|---|---|---|\n");
  std::fprintf(out,
               "| processor time ÷ wall time of an automatic run at \" 50\" | %.2f %% of one "
               "core | ≤ %.0f %% | %s |\n",
               share * 100, kProcessorShareGoal * 100, GoalMet(share <= kProcessorShareGoal));
  // The backslash keeps Markdown from taking the bars of the absolute value as cell borders.
  std::fprintf(
      out, "| \\|actual − asked\\| of the pause, alone (%zu pauses) | %.3f ms | ≤ %.0f ms | %s |\n",
      allAlone.size(), aloneError, kPauseErrorGoalMs, GoalMet(aloneError <= kPauseErrorGoalMs));
  std::fprintf(out,
               "| \\|actual − asked\\| of the pause, inside the runs (%zu pauses of 250 ms) | "
               "%.3f ms | ≤ %.0f ms | %s |\n",
               inRunErrors.size(), inRunError, kPauseErrorGoalMs,
               GoalMet(inRunError <= kPauseErrorGoalMs));

  std::fprintf(out,
               "\n| automatic run | steps | wall time | processor time | of which inside the "
               "pauses | share of one core |\n");
  std::fprintf(out, "|---|---|---|---|---|---|\n");
  for (std::size_t i = 0; i < runs.size(); ++i) {
    std::fprintf(out, "| %zu | %d | %.1f ms | %.1f ms | %.1f ms | %.2f %% |\n", i + 1,
                 runs[i].steps, runs[i].wallMs, runs[i].processorMs, runs[i].processorInPausesMs,
                 shares[i] * 100);
  }
  std::fprintf(out,
               "\n| pause asked | pauses | \\|actual − asked\\|, median | 90 %% | largest |\n");
  std::fprintf(out, "|---|---|---|---|---|\n");
  // With 15 errors the 90 % figure sits at 0.9 × 14 = 12.6, that is 60 % of the way from the 13th
  // to the 14th in order; a share of 1 gives the largest.
  for (std::size_t i = 0; i < aloneErrors.size(); ++i) {
    std::fprintf(out, "| %d ms | %zu | %.3f ms | %.3f ms | %.3f ms |\n", kAskedMs[i],
                 aloneErrors[i].size(), Median(aloneErrors[i]), Quantile(aloneErrors[i], 0.9),
                 Quantile(aloneErrors[i], 1));
  }
  // The 250 ms is fixed text here and above, and must change along with the speed that
  // AutomaticRun sets.
  std::fprintf(out, "| 250 ms, inside the runs | %zu | %.3f ms | %.3f ms | %.3f ms |\n",
               inRunErrors.size(), inRunError, Quantile(inRunErrors, 0.9),
               Quantile(inRunErrors, 1));
}

}  // namespace

int main(int argc, char** argv) {
  std::string summary;
  for (int i = 1; i < argc; ++i) {
    // 10 is the length of "--summary="; if the option is repeated, the last one wins.
    if (std::strncmp(argv[i], "--summary=", 10) == 0) summary = argv[i] + 10;
  }
  // Must come before the application object, which reads the variable; a platform chosen by the
  // caller is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  SetUpApplicationLook();

  // Declared before the window that refers to it, so it is destroyed after it.
  TimedPauses loop;
  bench::LessonWindow window(loop);

  std::vector<std::vector<double>> aloneErrors;
  for (const std::int32_t asked : kAskedMs) {
    for (int i = 0; i < kPausesPerAskedTime; ++i) {
      // An interrupted pause ends the benchmark with code 1 and no report.
      if (!loop.Pause(asked)) return 1;
    }
    aloneErrors.push_back(loop.TakeErrors());
  }
  loop.TakeProcessorInPausesMs();  // only the runs' pauses are reported

  std::vector<RunFigures> runs;
  std::vector<double> inRunErrors;
  for (int i = 0; i < kAutomaticRuns; ++i) {
    runs.push_back(AutomaticRun(window, loop));
    const std::vector<double> errors = loop.TakeErrors();
    inRunErrors.insert(inRunErrors.end(), errors.begin(), errors.end());
  }

  // Printed first, so the figures are still seen when the file cannot be opened.
  Report(stdout, runs, aloneErrors, inRunErrors);
  if (!summary.empty()) {
    std::FILE* out = std::fopen(summary.c_str(), "w");
    if (!out) {
      std::perror(summary.c_str());
      return 1;
    }
    Report(out, runs, aloneErrors, inRunErrors);
    std::fclose(out);
  }
  // A missed goal shows only in the tables; the exit code stays 0.
  return 0;
}
