#pragma once

#include <optional>

namespace kansu {

// The entry of the area table that holds y for a distance of x cm: 2·x to the nearest whole
// number, a half going to the even neighbour. Empty when x is not a finite number or the entry
// lies outside the table (0 … 32); the distance comes from the editable read-out, so the
// pupil can type any number there.
std::optional<int> AreaIndexOf(double x);

}  // namespace kansu
