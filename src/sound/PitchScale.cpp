/*
 * Maps y to a frequency and x to two ear gains, with no state kept between calls.
 */
#include "sound/PitchScale.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kansu {

double PitchOf(double y) { return kPitchAtZero * std::exp2(y / kAreaPerOctave); }

EarGains PanOf(double x) {
  const double across = std::clamp(x / kPanWidthCm, 0.0, 1.0);
  // A quarter turn across the width: cos² + sin² = 1 keeps the power even; x = 7.5 gives both ears
  // about 0.707.
  const double angle = across * std::numbers::pi / 2;
  return {std::cos(angle), std::sin(angle)};
}

}  // namespace kansu
