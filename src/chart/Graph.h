#pragma once

#include <cstdint>
#include <string_view>

#include "board/Colour.h"
#include "board/Surface.h"
#include "model/ExerciseState.h"
#include "model/KeptGraphs.h"

namespace kansu {

// The graph box's back colour; a segment drawn in it is erased.
inline constexpr Colour kGraphBackColour = kPaleYellow;
// The graph's own curve, light blue; a worksheet finds the curve by it to set it over the paper.
inline constexpr Colour kGraphCurveColour = QBColor(9);

// The squared paper of the graph box `gamen`: the green grid (every cm of x, every 4 cm² of
// y), the two axes and the black scale labels, in gamen's current font. Mode 0 clears the box
// first; any other mode draws over what is there, which restores grid lines and labels that
// an erased segment has painted over. Leaves the pen 1 pixel wide and the text colour black.
void DrawGraphAxes(Surface& gamen, std::int16_t mode);

// Draws, for mode 0, the segment from the last plotted point (state.gx, state.gy) to the point
// of the distance in `distanceText` (the read-out's text) and y = area(2·x), 3 pixels wide in
// light blue; any other mode draws it in the box's background, erasing it. The new point
// becomes the last plotted one, its y rounded to a whole pixel, and the grid is drawn again
// over the curve. Nothing happens while P is at its start, nor for a distance beyond the area
// table.
void PlotGraphSegment(Surface& gamen, ExerciseState& state, std::string_view distanceText,
                      std::int16_t mode);
// The same, and the curve as plotted follows: a drawn segment is added to it, an erase takes
// its last segment away.
void PlotGraphSegment(Surface& gamen, ExerciseState& state, std::string_view distanceText,
                      std::int16_t mode, GraphCurve& curve);

}  // namespace kansu
