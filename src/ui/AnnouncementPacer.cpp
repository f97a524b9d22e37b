/*
 * Paces a run's announcements by one time, last_, which the run's start, a permitted step and
 * other announcements each reset.
 */
#include "ui/AnnouncementPacer.h"

#include <chrono>

namespace kansu {

AnnouncementPacer::AnnouncementPacer(std::function<std::int64_t()> now) : now_(std::move(now)) {}

AnnouncementPacer::AnnouncementPacer()
    : AnnouncementPacer([] {
        using std::chrono::steady_clock;
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   steady_clock::now().time_since_epoch())
            .count();
      }) {}

void AnnouncementPacer::RunStarted() {
  pacing_ = true;
  last_ = now_();
}

void AnnouncementPacer::RunEnded() { pacing_ = false; }

bool AnnouncementPacer::MayAnnounceStep(std::int64_t restOfRun) {
  if (!pacing_) return true;
  const std::int64_t now = now_();
  // With last_ at 1000, a step at 2999 is refused and one at 3000 passes if 2000 ms remain. A
  // refusal leaves last_ alone, so the wait is not prolonged.
  if (now - last_ < kSpacing || restOfRun < kSpacing) return false;
  last_ = now;
  return true;
}

void AnnouncementPacer::Announced() {
  if (pacing_) last_ = now_();
}

}  // namespace kansu
