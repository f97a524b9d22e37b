/*
 * Rounds a cm² value to fortieths, so 0.8 becomes 32.
 */
#include "model/Area.h"

#include <cmath>

namespace kansu {

Area Area::NearestTo(double cm2) {
  return Area(static_cast<std::int32_t>(std::lround(cm2 * kPerCm2)));
}

}  // namespace kansu
