/*
 * Derives the words a screen reader says for a control, preferring its own spoken name to its
 * caption stripped of blanks.
 */
#include "toolkit/AccessibleNames.h"

#include "toolkit/CheckBox.h"
#include "toolkit/CommandButton.h"
#include "toolkit/Label.h"

namespace kansu {

std::string SpokenCaption(std::string_view caption) {
  constexpr std::string_view kIdeographicSpace = "\u3000";
  std::string spoken;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == ' ') continue;
    if (caption.substr(i, kIdeographicSpace.size()) == kIdeographicSpace) {
      // In UTF-8 this space takes three bytes: i moves on two here and the loop's ++i takes the
      // third.
      i += kIdeographicSpace.size() - 1;
      continue;
    }
    spoken += caption[i];
  }
  return spoken;
}

std::string SpokenNameOf(const Control& control) {
  if (!control.SpokenName().empty()) return control.SpokenName();
  // The kind, fixed at construction, decides which downcast is valid.
  switch (control.Kind()) {
    case ControlKind::CommandButton:
      return SpokenCaption(static_cast<const CommandButton&>(control).Caption());
    case ControlKind::CheckBox:
      return SpokenCaption(static_cast<const CheckBox&>(control).Look().caption);
    case ControlKind::Label: return SpokenCaption(static_cast<const Label&>(control).Caption());
    default: return {};
  }
}

// Needs a real key: 0 would append a NUL character.
std::string KeyText(char key) { return std::string("Alt+") + key; }

}  // namespace kansu
