#pragma once

#include "toolkit/EventLoop.h"

namespace kansu {

// The event loop on Qt: pauses are local event loops ended by a precise timer, so the handlers
// of events that arrive meanwhile run nested and the processor stays idle.
class QtEventLoop : public EventLoop {
 public:
  bool DoEvents() override;
  bool Pause(std::int32_t milliseconds) override;
  void End() override;
  bool Ending() const override { return ending_; }

 private:
  bool ending_ = false;
};

}  // namespace kansu
