// "出す" on the real, shown window: the handler with everything it redraws, timed step by step.
#include "WindowBench.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <chrono>
#include <set>

#include "model/BoardGeometry.h"

namespace kansu::bench {

namespace {

using Clock = std::chrono::steady_clock;

double MicrosecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// Counts the paint events delivered while it is installed, and to how many widgets.
class PaintCounter : public QObject {
 public:
  PaintCounter() { QCoreApplication::instance()->installEventFilter(this); }
  ~PaintCounter() override { QCoreApplication::instance()->removeEventFilter(this); }
  int Events() const { return events_; }
  int Widgets() const { return static_cast<int>(painted_.size()); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      ++events_;
      painted_.insert(watched);
    }
    return false;
  }

 private:
  int events_ = 0;
  std::set<QObject*> painted_;
};

// With P at its end, back to the start through "最初に", untimed, so that every timed step is
// a real step out; the first of them also builds the area table and prints the x = 0 column.
void ReturnAtEnd(Form1& form) {
  if (form.State().px != kEndPx) return;
  form.Command2_Click();
  LessonWindow::ProcessEvents();
}

// Before timing: one step with its repaint, to see that processing events does deliver the
// repaints of the board, the table box, the graph box and the window.
void CountOneStepsPaints(Form1& form, StepRecord& record) {
  ReturnAtEnd(form);
  LessonWindow::ProcessEvents();
  PaintCounter counter;
  form.susumu_Click();
  LessonWindow::ProcessEvents();
  record.paintEventsPerStep = counter.Events();
  record.paintedWidgets = counter.Widgets();
}

void StepWithRepaint(benchmark::State& state, LessonWindow* window, StepRecord* record) {
  Form1& form = window->Form();
  CountOneStepsPaints(form, *record);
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

void RegisterWindowBenchmarks(LessonWindow& window, StepRecord& record) {
  benchmark::RegisterBenchmark("BM_Step/with_repaint", StepWithRepaint, &window, &record)
      ->UseManualTime()
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("BM_Step/handler_only", StepHandlerOnly, &window, &record)
      ->UseManualTime()
      ->Unit(benchmark::kMicrosecond);
}

}  // namespace kansu::bench
