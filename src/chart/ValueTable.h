#pragma once

#include <cstdint>
#include <string_view>

#include "board/Colour.h"
#include "board/Surface.h"
#include "model/ExerciseState.h"

namespace kansu {

// The table box's back colour, and the pale green a column is reprinted in: faint on it.
inline constexpr Colour kTableBackColour = kPaleYellow;
inline constexpr Colour kTableFadedColour = kPaleGreen;

// Prints the table's column for the distance in `distanceText` (the read-out's text) on the
// table box `hyo`: x in the upper row, y = area(2·x) in the lower one. Mode 0 prints in light
// blue; any other mode reprints the column in pale green over what is there, so that a column
// that P has stepped back from stays faintly visible.
//
// Only whole distances have a column; for any other distance, and for one beyond the area
// table, nothing is drawn and nothing changes. The entry printed is cut to one decimal in
// place, so the table shows what is kept. The x row prints in whatever font size the box
// has (the size the previous y row left); the y row sets its own.
void PrintTableEntry(Surface& hyo, ExerciseState& state, std::string_view distanceText,
                     std::int16_t mode);

}  // namespace kansu
