/*
 * Rounds doubles half to even, then clamps them to the integer's range before the cast.
 */
#include "model/Int16.h"

#include <cmath>
#include <limits>

namespace kansu {

namespace {

template <typename Int>
Int ToSaturatedInteger(double value) {
  // NaN would fail both range tests below and reach the cast.
  if (std::isnan(value)) return 0;
  const double rounded = RoundHalfEven(value);
  if (rounded <= static_cast<double>(std::numeric_limits<Int>::min())) {
    return std::numeric_limits<Int>::min();
  }
  if (rounded >= static_cast<double>(std::numeric_limits<Int>::max())) {
    return std::numeric_limits<Int>::max();
  }
  return static_cast<Int>(rounded);
}

}  // namespace

double RoundHalfEven(double value) {
  // Not std::nearbyint: that follows the current floating-point rounding mode.
  const double lower = std::floor(value);
  // For an infinity this is NaN; both tests fail and the last line still returns the infinity.
  const double fraction = value - lower;
  if (fraction < 0.5) return lower;
  if (fraction > 0.5) return lower + 1;
  // 2.5 has lower 2 and stays there; 3.5 has lower 3 and gives 4.
  return std::fmod(lower, 2.0) == 0 ? lower : lower + 1;
}

std::int16_t ToInt16(double value) { return ToSaturatedInteger<std::int16_t>(value); }

std::int32_t ToInt32(double value) { return ToSaturatedInteger<std::int32_t>(value); }

}  // namespace kansu
