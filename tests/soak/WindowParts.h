#pragma once

#include <string>
#include <vector>

#include "ui/Form1.h"

namespace kansu::soak {

// The window's command buttons by name, as the pupil's journal writes them.
inline const char* const kButtons[] = {"susumu", "modoru", "Command1", "Command2",
                                       "jidou",  "tomeru", "end"};

// The button or the check box of this name; the name must be one of the window's.
CommandButton& ButtonNamed(Form1& form, const std::string& name);
CheckBox& CheckBoxNamed(Form1& form, const std::string& name);

// Every end of the palette's outline lines, then every dimension label's place and whether it
// is shown: equal to what they were at the start when all are home.
std::vector<double> PaletteLines(Form1& form);

// A number with all its digits, for a message.
std::string Number(double value);

}  // namespace kansu::soak
