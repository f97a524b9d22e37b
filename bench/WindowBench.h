#pragma once

#include <string>
#include <vector>

#include "support/LessonWindow.h"

namespace kansu::bench {

// Every timed step of the window benchmarks, in µs, over all repetitions, and what a step's
// repaint was seen to paint.
struct StepRecord {
  std::vector<double> withRepaintUs;  // the "出す" handler, then the repaints it asked for
  std::vector<double> handlerOnlyUs;  // the handler alone; its repaints follow untimed
  // What one step's repaint painted: each paint event's widget, the bounding box of the region
  // it repainted (pixels) and how many rectangles that region was made of.
  struct Paint {
    std::string widget;
    int width = 0, height = 0, rectangles = 0;
  };
  std::vector<Paint> paintsOfOneStep;
};

// The step benchmarks on the shown lesson window; both live until the benchmarks have run.
// `suffix` tells apart the same benchmarks on a second window (at another device scale).
void RegisterWindowBenchmarks(LessonWindow& window, StepRecord& record,
                              const std::string& suffix = "");

}  // namespace kansu::bench
