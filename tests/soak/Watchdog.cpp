/*
 * Runs a thread that wakes four times a second and aborts the process once Progress() has been
 * silent longer than the limit.
 */
#include "Watchdog.h"

#include <cstdlib>

namespace kansu::soak {

namespace {

std::chrono::steady_clock::rep Now() {
  return std::chrono::steady_clock::now().time_since_epoch().count();
}

}  // namespace

// thread_ is declared last, so Watch() starts only when every member it reads is built.
Watchdog::Watchdog(std::chrono::seconds limit, std::function<void()> onHang)
    : limit_(limit), onHang_(std::move(onHang)), last_(Now()), thread_([this] { Watch(); }) {}

Watchdog::~Watchdog() {
  {
    const std::lock_guard lock(mutex_);
    // Set under the lock, so that Watch() cannot miss it between testing and sleeping.
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void Watchdog::Progress() { last_.store(Now()); }

void Watchdog::Watch() {
  std::unique_lock lock(mutex_);
  while (!wake_.wait_for(lock, std::chrono::milliseconds(250), [this] { return stopping_; })) {
    const auto quiet = std::chrono::steady_clock::duration(Now() - last_.load());
    if (quiet > limit_) {
      onHang_();
      std::abort();
    }
  }
}

}  // namespace kansu::soak
