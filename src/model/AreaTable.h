#pragma once

#include <array>
#include <optional>

#include "model/ExerciseState.h"

namespace kansu {

// The quarter circle's profile: the area, in cm², of the piece left of a vertical line j
// half-centimetres from the cell's left end, j = 0 … 10. A stored table, not worked out from
// the circle; held in single precision, as the window loads it into the state.
inline constexpr std::array<float, kArcAreaSize> kQuarterCircleProfile{
    0.0f, 0.8f, 2.1f, 3.8f, 5.7f, 7.8f, 10.0f, 12.4f, 14.8f, 17.3f, 19.8f};

// Builds state.area from state.cells and state.arcArea: entry 10·i + j is the whole area of
// the cells before cell i plus the part of cell i's piece that is j half-centimetres past AB.
// Entries 31 and 32 repeat entry 30.
void BuildAreaTable(ExerciseState& state);

// The entry of the area table that holds y for a distance of x cm: 2·x to the nearest whole
// number, a half going to the even neighbour. Empty when x is not a finite number or the entry
// lies outside the table (0 … 32); the distance comes from the editable read-out, so the
// pupil can type any number there.
std::optional<int> AreaIndexOf(double x);

}  // namespace kansu
