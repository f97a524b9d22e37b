#pragma once

#include <string>

#include "toolkit/Control.h"

namespace kansu {

// What the text box and the combo box share: an editable text. The user's typing only
// changes the text; nothing reacts to it until a handler reads it.
class TextField : public Control {
 public:
  TextField(ControlKind kind, std::string name, int index, std::string text)
      : Control(kind, std::move(name), index), text_(std::move(text)) {}

  const std::string& Text() const { return text_; }
  void SetText(std::string text) { SetLive(text_, std::move(text)); }
  // What the user typed or picked; the platform already shows it.
  void UserEdited(std::string text) { text_ = std::move(text); }

 private:
  std::string text_;
};

}  // namespace kansu
