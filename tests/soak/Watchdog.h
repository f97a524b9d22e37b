#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace kansu::soak {

// Ends the process when the window stops answering: if no action starts for `limit`, it
// calls `onHang` (from its own thread) and aborts.
class Watchdog {
 public:
  Watchdog(std::chrono::seconds limit, std::function<void()> onHang);
  ~Watchdog();
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

  // Something happened: the clock starts again.
  void Progress();

 private:
  void Watch();

  const std::chrono::seconds limit_;
  const std::function<void()> onHang_;
  std::atomic<std::chrono::steady_clock::rep> last_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace kansu::soak
