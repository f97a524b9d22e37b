#pragma once

#include <string>

#include "toolkit/TextField.h"

namespace kansu {

// An editable text box with its text centred.
class TextBox : public TextField {
 public:
  struct Design {
    std::string text;
    ControlRect rect;
    FontSpec font;
  };

  TextBox(std::string name, int index, Design design)
      : TextField(ControlKind::TextBox, std::move(name), index, design.text),
        design_(std::move(design)) {}

  const Design& Look() const { return design_; }

 private:
  Design design_;
};

}  // namespace kansu
