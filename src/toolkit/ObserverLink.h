#pragma once

#include <functional>
#include <utility>

#include "toolkit/Control.h"

namespace kansu {

// Connects a control to the widget that shows it for as long as both live: the link
// unregisters itself when the widget goes, so a control never calls a destroyed widget.
class ObserverLink : public ControlObserver {
 public:
  ObserverLink(Control& control, std::function<void()> changed,
               std::function<void()> refreshNow = {})
      : control_(control), changed_(std::move(changed)), refreshNow_(std::move(refreshNow)) {
    control_.SetObserver(this);
  }
  ~ObserverLink() override { control_.SetObserver(nullptr); }
  ObserverLink(const ObserverLink&) = delete;
  ObserverLink& operator=(const ObserverLink&) = delete;

  void ControlChanged() override { changed_(); }
  void ControlRefreshNow() override { refreshNow_ ? refreshNow_() : changed_(); }

 private:
  Control& control_;
  std::function<void()> changed_;
  std::function<void()> refreshNow_;
};

}  // namespace kansu
