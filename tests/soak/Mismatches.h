#pragma once

#include <string>
#include <vector>

#include "ExpectedWindow.h"
#include "RunningForm.h"

namespace kansu::soak {

// Where the window differs from what the pupil's actions must have left, one line each: P
// and the read-out, the marks that follow P, the cells and the area table, the buttons, the
// check boxes and the window's size, and the palette (`paletteHome` as PaletteLines gave it
// at the start). Empty when the window is as expected.
std::vector<std::string> Mismatches(test::RunningForm& window, const ExpectedWindow& expected,
                                    const std::vector<double>& paletteHome);

}  // namespace kansu::soak
