#pragma once

#include <functional>

#include "sound/SoundClip.h"

namespace kansu {

// The platform's loudspeaker as the handlers use it. Playing never waits: the clip plays on
// while handlers run, and a new clip takes the place of the one playing. Every call and the
// end report come on the handlers' own thread.
class SoundOutput {
 public:
  virtual ~SoundOutput() = default;

  // Starts `clip` in place of whatever plays. False, and nothing plays, when no sound device
  // answered.
  [[nodiscard]] virtual bool Play(const SoundClip& clip) = 0;
  // Silence at once; no end is reported for the clip cut off.
  virtual void Stop() = 0;
  virtual bool Playing() const = 0;
  // Whether a device took the last clip asked for (true before any).
  virtual bool DeviceAnswered() const = 0;

  // Called, from the event loop, when a clip has played to its end.
  void OnEnded(std::function<void()> ended) { ended_ = std::move(ended); }

 protected:
  void ReportEnded() {
    if (ended_) ended_();
  }

 private:
  std::function<void()> ended_;
};

}  // namespace kansu
