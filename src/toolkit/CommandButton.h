#pragma once

#include <functional>
#include <string>

#include "toolkit/Control.h"

namespace kansu {

// A command button. A graphical button's face is painted flat in its back colour.
class CommandButton : public Control {
 public:
  struct Design {
    std::string caption;
    ControlRect rect;
    Colour backColour = 0xC0C0C0;
    FontSpec font;
    // Pressed with Alt (Option on Apple keyboards) and this capital letter wherever the focus
    // is in the window; 0 for none.
    char key = 0;
  };

  CommandButton(std::string name, int index, Design design)
      : Control(ControlKind::CommandButton, std::move(name), index), design_(std::move(design)) {}

  const Design& Look() const { return design_; }
  const std::string& Caption() const { return design_.caption; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { SetLive(enabled_, enabled); }

  void OnClick(std::function<void()> handler) { onClick_ = std::move(handler); }
  // The user clicked it: a disabled button delivers no click.
  void Click() {
    if (enabled_ && onClick_) onClick_();
  }

 private:
  Design design_;
  bool enabled_ = true;
  std::function<void()> onClick_;
};

}  // namespace kansu
