/*
 * Rounds the doubled distance before testing the range, so −0.25 still gives entry 0 and 16.25
 * entry 32.
 */
#include "chart/AreaIndex.h"

#include <cmath>

#include "model/ExerciseState.h"
#include "model/Int16.h"

namespace kansu {

std::optional<int> AreaIndexOf(double x) {
  if (!std::isfinite(x)) return std::nullopt;
  const double index = RoundHalfEven(2 * x);
  if (index < 0 || index > kAreaTableSize - 1) return std::nullopt;
  return static_cast<int>(index);
}

}  // namespace kansu
