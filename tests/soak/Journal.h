#pragma once

#include <mutex>
#include <string>

namespace kansu::soak {

// The compact list of what the pupil has done so far, written as it happens. The watchdog
// reads it from its own thread when the window stops answering.
class Journal {
 public:
  void Add(const std::string& entry);
  std::string Text() const;
  // The text, or nothing if another thread holds it for longer than a moment.
  std::string TextIfFree() const;

 private:
  mutable std::timed_mutex mutex_;
  std::string text_;
};

}  // namespace kansu::soak
