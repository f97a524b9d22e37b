#pragma once

#include <string>

namespace kansu {

// The read-out text for P at px: a blank and the distance BP in cm with exactly one decimal
// for every position P can take (" 0.0", " 0.5", " 1.0", …, " 15.0").
std::string DistanceText(double px);

}  // namespace kansu
