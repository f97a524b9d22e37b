#include "ui/toolkit/web/WebEventLoop.h"

#include <emscripten.h>

#include <algorithm>

namespace kansu {

namespace {

WebEventLoop* pageLoop = nullptr;

// How often a waiting loop looks at the queue, in milliseconds: short enough that a tap
// feels immediate, long enough that waiting costs next to nothing.
constexpr double kPollMs = 4;

}  // namespace

void SetPageEventLoop(WebEventLoop* loop) { pageLoop = loop; }

void WebEventLoop::Run() {
  while (!ending_) {
    Drain();
    Present();
    YieldToBrowser(kPollMs);
  }
}

bool WebEventLoop::DoEvents() {
  if (ending_) return false;
  Drain();
  Present();
  return !ending_;
}

bool WebEventLoop::Pause(std::int32_t milliseconds) {
  if (ending_) return false;
  if (milliseconds <= 0) return true;
  const double deadline = emscripten_get_now() + milliseconds;
  for (;;) {
    Drain();
    if (ending_) return false;
    Present();
    const double left = deadline - emscripten_get_now();
    if (left <= 0) break;
    YieldToBrowser(std::min(left, kPollMs));
  }
  return !ending_;
}

void WebEventLoop::End() {
  ending_ = true;
  queue_.clear();
}

void WebEventLoop::Drain() {
  // A handler may pause and drain the queue again, nested; each event is taken off first.
  while (!ending_ && !queue_.empty()) {
    const WebEvent event = queue_.front();
    queue_.pop_front();
    if (dispatch_) dispatch_(event);
  }
}

void WebEventLoop::Present() {
  if (present_ && !ending_) present_();
}

void WebEventLoop::YieldToBrowser(double milliseconds) {
  emscripten_sleep(static_cast<unsigned>(std::max(milliseconds, 0.0) + 0.5));
}

}  // namespace kansu

// Called by the page's JavaScript for every event; only queues it.
extern "C" EMSCRIPTEN_KEEPALIVE void kansu_post(int kind, int control, int a, int b, double x,
                                                double y) {
  if (kansu::pageLoop) kansu::pageLoop->Post({kind, control, a, b, x, y});
}
