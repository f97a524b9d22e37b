#pragma once

#include <string>

#include "ui/toolkit/Control.h"

namespace kansu {

// An editable text box with its text centred. The user's typing only changes the text;
// nothing reacts to it until a handler reads it.
class TextBox : public Control {
 public:
  struct Design {
    std::string text;
    ControlRect rect;
    FontSpec font;
  };

  TextBox(std::string name, int index, Design design)
      : Control(ControlKind::TextBox, std::move(name), index),
        design_(std::move(design)),
        text_(design_.text) {}

  const Design& Look() const { return design_; }
  const std::string& Text() const { return text_; }
  void SetText(std::string text) {
    if (text_ == text) return;
    text_ = std::move(text);
    Changed();
  }
  // What the user typed; the platform already shows it.
  void UserEdited(std::string text) { text_ = std::move(text); }

 private:
  Design design_;
  std::string text_;
};

}  // namespace kansu
