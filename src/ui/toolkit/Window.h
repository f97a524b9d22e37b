#pragma once

#include <string>
#include <vector>

#include "ui/toolkit/Control.h"
#include "ui/toolkit/Twips.h"

namespace kansu {

// The window: its caption, its background, its outer size in twips (the client area is that
// less the frame, see Twips.h) and the controls directly on it.
class Window : public Control {
 public:
  struct Design {
    std::string caption;
    Colour backColour = 0xC0C0C0;
    double widthTwips = 0;
    double heightTwips = 0;
  };

  Window(std::string name, Design design)
      : Control(ControlKind::Window, std::move(name), -1), design_(std::move(design)) {}

  const Design& Look() const { return design_; }
  const std::string& Caption() const { return design_.caption; }
  double Width() const { return design_.widthTwips; }
  double Height() const { return design_.heightTwips; }
  int ClientWidth() const { return ClientWidthPixels(design_.widthTwips); }
  int ClientHeight() const { return ClientHeightPixels(design_.heightTwips); }

  void SetWidth(double twips) {
    if (design_.widthTwips == twips) return;
    design_.widthTwips = twips;
    Changed();
  }
  void SetHeight(double twips) {
    if (design_.heightTwips == twips) return;
    design_.heightTwips = twips;
    Changed();
  }
  // Places and sizes set from now on are pixels; see PictureBox::SetScaleModePixels.
  void SetScaleModePixels() {}

  void AddChild(Control* child) { children_.push_back(child); }
  const std::vector<Control*>& Children() const { return children_; }

 private:
  Design design_;
  std::vector<Control*> children_;
};

}  // namespace kansu
