#pragma once

#include <string>

#include "ui/toolkit/Control.h"

namespace kansu {

// A label: a caption in its font, on its back colour unless transparent. With AutoSize the
// platform sizes it to its caption. Positions may hold a half pixel; the platform rounds them.
class Label : public Control {
 public:
  struct Design {
    std::string caption;
    ControlRect rect;
    Colour foreColour = 0x000000;
    Colour backColour = 0xFFFFFF;
    FontSpec font;
    bool autoSize = false;
    bool transparent = false;
  };

  Label(std::string name, int index, Design design)
      : Control(ControlKind::Label, std::move(name), index), design_(std::move(design)) {}

  const Design& Look() const { return design_; }
  const std::string& Caption() const { return design_.caption; }
  double Left() const { return design_.rect.left; }
  double Top() const { return design_.rect.top; }
  bool Visible() const { return visible_; }

  void SetLeft(double left) { Set(design_.rect.left, left); }
  void SetTop(double top) { Set(design_.rect.top, top); }
  void SetVisible(bool visible) { Set(visible_, visible); }

 private:
  template <typename T>
  void Set(T& member, T value) {
    if (member == value) return;
    member = value;
    Changed();
  }

  Design design_;
  bool visible_ = true;
};

}  // namespace kansu
