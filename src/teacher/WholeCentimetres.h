#pragma once

#include <array>

#include "board/Figure.h"
#include "model/Area.h"
#include "model/ExerciseState.h"

namespace kansu {

inline constexpr int kWholeCentimetres = 16;  // x = 0, 1, …, 15 cm

// y at every whole x for the pieces in `cells`: the area table the program builds for them
// (with the quarter-circle profile `arcArea`), each entry cut to one decimal as the table
// box prints it. Independent of how far P has gone and of what has been stepped so far.
using WholeCentimetreAreas = std::array<Area, kWholeCentimetres>;
WholeCentimetreAreas AreasAtWholeCentimetres(const Cells& cells,
                                             const std::array<float, kArcAreaSize>& arcArea);

}  // namespace kansu
