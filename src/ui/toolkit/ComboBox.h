#pragma once

#include <string>
#include <vector>

#include "ui/toolkit/Control.h"

namespace kansu {

// An editable combo box: free text plus a drop-down list whose items can be picked into it.
class ComboBox : public Control {
 public:
  struct Design {
    std::string text;
    std::vector<std::string> items;
    ControlRect rect;
    FontSpec font;
  };

  ComboBox(std::string name, int index, Design design)
      : Control(ControlKind::ComboBox, std::move(name), index),
        design_(std::move(design)),
        text_(design_.text) {}

  const Design& Look() const { return design_; }
  // The text of its edit field, typed or picked from its list.
  const std::string& Text() const { return text_; }
  void SetText(std::string text) {
    if (text_ == text) return;
    text_ = std::move(text);
    Changed();
  }
  void UserEdited(std::string text) { text_ = std::move(text); }

 private:
  Design design_;
  std::string text_;
};

}  // namespace kansu
