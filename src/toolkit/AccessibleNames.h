#pragma once

#include <string>
#include <string_view>

// The names screen readers give the controls, and the keys' names as people read them.
namespace kansu {

// What a screen reader says for a caption: the caption without the blanks that space its
// characters out on the face of a control ("自    動" is read as "自動").
std::string SpokenCaption(std::string_view caption);

class Control;

// The name a screen reader gives the control: its own spoken name, or else its caption as
// spoken (buttons, check boxes, labels); empty for a control with neither.
std::string SpokenNameOf(const Control& control);

// How a button's key is written for people, in its tooltip and in the page: "Alt+O".
std::string KeyText(char key);

}  // namespace kansu
