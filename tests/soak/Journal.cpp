#include "Journal.h"

#include <chrono>

namespace kansu::soak {

void Journal::Add(const std::string& entry) {
  const std::lock_guard lock(mutex_);
  // Entries stand apart, except right after a run's opening brace and before its closing one.
  if (!text_.empty() && entry != "}" && text_.back() != '{') text_ += ' ';
  text_ += entry;
}

std::string Journal::Text() const {
  const std::lock_guard lock(mutex_);
  return text_;
}

std::string Journal::TextIfFree() const {
  std::unique_lock lock(mutex_, std::defer_lock);
  if (!lock.try_lock_for(std::chrono::seconds(2))) return "(the journal is locked)";
  return text_;
}

}  // namespace kansu::soak
