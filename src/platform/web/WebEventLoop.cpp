#include "platform/web/WebEventLoop.h"

#include <emscripten.h>

#include "platform/web/PageScript.h"

namespace kansu {

namespace {

WebEventLoop* pageLoop = nullptr;

}  // namespace

void SetPageEventLoop(WebEventLoop* loop) { pageLoop = loop; }

WebEventLoop::WebEventLoop() {
  kansu_define_events(WebEvent::Click, WebEvent::CheckClicked, WebEvent::TextEdited,
                      WebEvent::MouseDown, WebEvent::MouseMove, WebEvent::MouseUp,
                      WebEvent::KeyDown, WebEvent::FocusLost, WebEvent::PointerCancel,
                      WebEvent::SoundEnded);
}

void WebEventLoop::Run() {
  Drain();
  Present();
  kansu_show_ready();
  while (!ending_) {
    Drain();
    if (ending_) break;
    if (queue_.empty()) Wait(-1);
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
    const double left = deadline - emscripten_get_now();
    if (left <= 0) break;
    if (queue_.empty()) Wait(left);
  }
  Present();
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
    ++taken_;
    if (const auto route = routes_.find(event.kind); route != routes_.end()) {
      // A copy: the handler may route the kind anew while it runs.
      const Dispatcher routed = route->second;
      routed(event);
    } else if (dispatch_) {
      dispatch_(event);
    }
  }
}

void WebEventLoop::Present() {
  if (present_ && !ending_) present_();
}

void WebEventLoop::Wait(double milliseconds) {
  Present();
  kansu_wait(milliseconds, taken_);
}

}  // namespace kansu

// Called by the page's JavaScript for every event; only queues it.
extern "C" EMSCRIPTEN_KEEPALIVE void kansu_post(int kind, int control, int a, int b, double x,
                                                double y) {
  if (kansu::pageLoop) kansu::pageLoop->Post({kind, control, a, b, x, y});
}
