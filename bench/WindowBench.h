#pragma once

#include <vector>

#include "support/LessonWindow.h"

namespace kansu::bench {

// Every timed step of the window benchmarks, in µs, over all repetitions, and what a step's
// repaint was seen to paint.
struct StepRecord {
  std::vector<double> withRepaintUs;  // the "出す" handler, then the repaints it asked for
  std::vector<double> handlerOnlyUs;  // the handler alone; its repaints follow untimed
  int paintEventsPerStep = 0;         // paint events that one step's repaint delivered
  int paintedWidgets = 0;             // how many different widgets they went to
};

// The step benchmarks on the shown lesson window; both live until the benchmarks have run.
void RegisterWindowBenchmarks(LessonWindow& window, StepRecord& record);

}  // namespace kansu::bench
