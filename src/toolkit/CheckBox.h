#pragma once

#include <functional>
#include <string>

#include "toolkit/Control.h"

namespace kansu {

// A check box: Value 0 unticked, 1 ticked; read as a truth value, non-zero means ticked.
class CheckBox : public Control {
 public:
  struct Design {
    std::string caption;
    ControlRect rect;
    Colour foreColour = 0x000000;
    Colour backColour = 0xC0C0C0;
    FontSpec font;
    int value = 0;  // at start
  };

  CheckBox(std::string name, int index, Design design)
      : Control(ControlKind::CheckBox, std::move(name), index),
        design_(std::move(design)),
        value_(design_.value) {}

  const Design& Look() const { return design_; }
  int Value() const { return value_; }
  bool Ticked() const { return value_ != 0; }

  // Setting the value from the program changes the box without running its Click handler.
  void SetValue(int value) { SetLive(value_, value); }

  void OnClick(std::function<void()> handler) { onClick_ = std::move(handler); }
  // The user ticked or unticked it (by mouse or by the Space key): the value changes first,
  // then the Click handler runs.
  void UserSetValue(int value) {
    SetValue(value);
    if (onClick_) onClick_();
  }

 private:
  Design design_;
  int value_;
  std::function<void()> onClick_;
};

}  // namespace kansu
