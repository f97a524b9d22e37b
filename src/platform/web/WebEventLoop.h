#pragma once

#include <deque>
#include <functional>
#include <map>

#include "toolkit/EventLoop.h"

namespace kansu {

// One thing the pupil did in the page, as the page's JavaScript reports it. The page's
// listeners learn these numbers from here when the loop starts (kansu_define_events), so
// this is the only place they are written.
struct WebEvent {
  enum Kind : int {
    Click = 1,         // a button
    CheckClicked = 2,  // a check box, `a` its new state
    TextEdited = 3,    // a text box or the combo box; the text is read from the page
    MouseDown = 4,     // the pointer on a picture box: a button, b shift, x and y its pixels
    MouseMove = 5,
    MouseUp = 6,
    KeyDown = 7,        // a key on a picture box that takes keys: `a` the BoxKey
    FocusLost = 8,      // a picture box lost the keyboard focus
    PointerCancel = 9,  // the system took over the pointer in a drag on a picture box
    TeacherTool = 10,   // a tool of the teacher's menu whose work is the program's: `control`
                        // the TeacherTool (routed to the teacher's tools, not to a control)
    SoundEnded = 11,    // the page's loudspeaker played a clip to its end: `a` the clip's number
  };
  int kind = 0;
  int control = 0;  // the control's place in the window's creation order
  int a = 0;
  int b = 0;
  double x = 0;
  double y = 0;
};

// The event loop in the browser. The page's JavaScript never calls a handler itself: while
// the program waits inside a pause, the C++ stack is suspended, and the browser cannot run
// C++ code on top of it. So JavaScript only appends what the pupil did to this queue, and the
// loop, the pump and the pause take the events off it and run their handlers here. With
// nothing to do the loop sleeps on a promise that the next event or the pause's timer
// resolves, so an idle page costs no processor time.
class WebEventLoop : public EventLoop {
 public:
  using Dispatcher = std::function<void(const WebEvent&)>;

  WebEventLoop();

  // Who runs an event's handler, and who brings the page up to date before the browser paints.
  void SetDispatcher(Dispatcher dispatcher) { dispatch_ = std::move(dispatcher); }
  void SetPresenter(std::function<void()> present) { present_ = std::move(present); }
  // Events of `kind` go to `dispatcher` instead of the window's.
  void Route(int kind, Dispatcher dispatcher) { routes_[kind] = std::move(dispatcher); }

  void Post(const WebEvent& event) { queue_.push_back(event); }

  // Runs events as they come until the program ends.
  void Run();

  bool DoEvents() override;
  bool Pause(std::int32_t milliseconds) override;
  void End() override;
  bool Ending() const override { return ending_; }

 private:
  void Drain();
  void Present();
  // Shows the page as it stands and lets the browser run until an event comes or, when
  // `milliseconds` is not negative, that time has passed.
  void Wait(double milliseconds);

  std::deque<WebEvent> queue_;
  Dispatcher dispatch_;
  std::map<int, Dispatcher> routes_;
  std::function<void()> present_;
  int taken_ = 0;  // events taken off the queue so far
  bool ending_ = false;
};

// The loop that the page's events go to (there is one window, so one loop).
void SetPageEventLoop(WebEventLoop* loop);

}  // namespace kansu
