#pragma once

#include <cstdint>

namespace kansu {

// The platform's event loop as the handlers use it. A handler that pauses or pumps events
// lets other handlers run nested inside it; when one of them ends the program, the pause or
// the pump returns false and the caller must return at once, taking no further step.
class EventLoop {
 public:
  virtual ~EventLoop() = default;

  // Runs the handlers of every pending event, nested in the caller, then returns.
  [[nodiscard]] virtual bool DoEvents() = 0;

  // Waits the given time while the handlers of events that arrive run nested in the caller,
  // without keeping a processor busy. Zero or less returns at once without running any event.
  [[nodiscard]] virtual bool Pause(std::int32_t milliseconds) = 0;

  // Ends the program at once: no further event is delivered and every pause returns false.
  virtual void End() = 0;
  virtual bool Ending() const = 0;
};

}  // namespace kansu
