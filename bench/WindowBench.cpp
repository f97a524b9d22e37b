// "出す" on the real, shown window: the handler with everything it redraws, timed step by step.
#include "WindowBench.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>
#include <chrono>

#include "model/BoardGeometry.h"

namespace kansu::bench {

namespace {

using Clock = std::chrono::steady_clock;

double MicrosecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// Notes every paint event delivered while it is installed.
class PaintRecorder : public QObject {
 public:
  explicit PaintRecorder(std::vector<StepRecord::Paint>& paints) : paints_(paints) {
    QCoreApplication::instance()->installEventFilter(this);
  }
  ~PaintRecorder() override { QCoreApplication::instance()->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      const QRegion& region = static_cast<QPaintEvent*>(event)->region();
      const QRect box = region.boundingRect();
      paints_.push_back({watched->objectName().toStdString(), box.width(), box.height(),
                         static_cast<int>(region.rectCount())});
    }
    return false;
  }

 private:
  std::vector<StepRecord::Paint>& paints_;
};

// With P at its end, back to the start through "最初に", untimed, so that every timed step is
// a real step out; the first of them also builds the area table and prints the x = 0 column.
void ReturnAtEnd(Form1& form) {
  if (form.State().px != kEndPx) return;
  form.Command2_Click();
  LessonWindow::ProcessEvents();
}

// Before timing: one step with its repaint, to see that processing events does deliver the
// repaints of the board, the table box and the graph box, and what they cover.
void RecordOneStepsPaints(Form1& form, StepRecord& record) {
  ReturnAtEnd(form);
  LessonWindow::ProcessEvents();
  record.paintsOfOneStep.clear();
  PaintRecorder recorder(record.paintsOfOneStep);
  form.susumu_Click();
  LessonWindow::ProcessEvents();
}

void StepWithRepaint(benchmark::State& state, LessonWindow* window, StepRecord* record) {
  Form1& form = window->Form();
  RecordOneStepsPaints(form, *record);
  for (auto _ : state) {
    ReturnAtEnd(form);
    const Clock::time_point start = Clock::now();
    form.susumu_Click();
    LessonWindow::ProcessEvents();
    const double us = MicrosecondsSince(start);
    state.SetIterationTime(us * 1e-6);
    record->withRepaintUs.push_back(us);
  }
}

void StepHandlerOnly(benchmark::State& state, LessonWindow* window, StepRecord* record) {
  Form1& form = window->Form();
  for (auto _ : state) {
    ReturnAtEnd(form);
    const Clock::time_point start = Clock::now();
    form.susumu_Click();
    const double us = MicrosecondsSince(start);
    state.SetIterationTime(us * 1e-6);
    record->handlerOnlyUs.push_back(us);
    LessonWindow::ProcessEvents();
  }
}

}  // namespace

void RegisterWindowBenchmarks(LessonWindow& window, StepRecord& record, const std::string& suffix) {
  benchmark::RegisterBenchmark(("BM_Step/with_repaint" + suffix).c_str(), StepWithRepaint, &window,
                               &record)
      ->UseManualTime()
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark(("BM_Step/handler_only" + suffix).c_str(), StepHandlerOnly, &window,
                               &record)
      ->UseManualTime()
      ->Unit(benchmark::kMicrosecond);
}

}  // namespace kansu::bench
