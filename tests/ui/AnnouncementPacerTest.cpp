// The automatic run's announcements, paced for a listener: runs of 30 steps at the list's
// speeds, on a clock the test moves, as the window's run loop drives the pacer.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ui/AnnouncementPacer.h"

namespace kansu {
namespace {

struct PacedRun {
  std::vector<std::int64_t> steps;  // ms, when each step announced
  std::int64_t end = 0;             // ms, when the run ended (its end always announced)
};

// A run of `steps` steps, each taking `stepMs` and followed by a pause of `pauseMs`.
PacedRun RunAt(std::int64_t pauseMs, std::int64_t stepMs, int steps = 30) {
  std::int64_t now = 1000;
  AnnouncementPacer pacer([&now] { return now; });
  PacedRun run;
  pacer.RunStarted();
  for (int k = 1; k <= steps; ++k) {
    now += stepMs;
    if (pacer.MayAnnounceStep((steps - k + 1) * pauseMs)) run.steps.push_back(now);
    now += pauseMs;
  }
  pacer.RunEnded();
  run.end = now;
  return run;
}

TEST(AnnouncementPacer, ARunSaysAtMostOneStepEveryTwoSecondsAndNeverCrowdsItsEnd) {
  const struct {
    std::int64_t pause, step;
    std::size_t said;
  } rows[] = {
      {0, 0, 0},     // speed 0: only the end
      {50, 4, 0},    // speed 10: the run is over in 1.6 s
      {250, 4, 2},   // speed 50: at 2 and 4 s of a 7.6 s run, not at 6
      {1000, 4, 14}, // speed 200: every other step
  };
  for (const auto& row : rows) {
    const PacedRun run = RunAt(row.pause, row.step);
    EXPECT_EQ(run.steps.size(), row.said) << "pause " << row.pause;
    std::int64_t last = 1000;  // the run's start
    for (const std::int64_t at : run.steps) {
      EXPECT_GE(at - last, AnnouncementPacer::kSpacing) << "pause " << row.pause;
      last = at;
    }
    if (!run.steps.empty()) {
      EXPECT_GE(run.end - last, AnnouncementPacer::kSpacing) << "pause " << row.pause;
    }
  }
}

TEST(AnnouncementPacer, StepsByHandAndAnnouncementsBetweenSteps) {
  std::int64_t now = 0;
  AnnouncementPacer pacer([&now] { return now; });
  // No run: every step is said.
  EXPECT_TRUE(pacer.MayAnnounceStep(0));
  EXPECT_TRUE(pacer.MayAnnounceStep(0));
  pacer.RunStarted();
  now = 2500;
  pacer.Announced();  // a drop said during the run: the next step waits two seconds from it
  now = 4000;
  EXPECT_FALSE(pacer.MayAnnounceStep(10000));
  now = 4500;
  EXPECT_TRUE(pacer.MayAnnounceStep(10000));
  EXPECT_FALSE(pacer.MayAnnounceStep(10000));
  pacer.RunEnded();
  EXPECT_TRUE(pacer.MayAnnounceStep(0));
}

}  // namespace
}  // namespace kansu
