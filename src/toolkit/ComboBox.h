#pragma once

#include <string>
#include <vector>

#include "toolkit/TextField.h"

namespace kansu {

// An editable combo box: free text plus a drop-down list whose items can be picked into it.
// Its text is that of its edit field, typed or picked from its list.
class ComboBox : public TextField {
 public:
  struct Design {
    std::string text;
    std::vector<std::string> items;
    ControlRect rect;
    FontSpec font;
  };

  ComboBox(std::string name, int index, Design design)
      : TextField(ControlKind::ComboBox, std::move(name), index, design.text),
        design_(std::move(design)) {}

  const Design& Look() const { return design_; }

 private:
  Design design_;
};

}  // namespace kansu
