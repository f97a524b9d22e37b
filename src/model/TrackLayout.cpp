#include "model/TrackLayout.h"

#include "model/BoardGeometry.h"

namespace kansu {

namespace {

// Board pixels, measured from P at px unless they say otherwise.
constexpr double kPLetterLeftOfP = 18;  // "Ｐ" stands under P, just left of it
constexpr double kRedDotLeftOfP = 4;    // the red dot's box, so that the dot sits on P
// "χcm" is centred under BP: its left is this far left of the middle of BP.
constexpr double kDistanceLabelLeftOfMiddle = 22;
// While P is within 2.5 cm of B, the label sits below the bracket beside AB; from 3 cm on it
// moves up onto the base line.
constexpr double kDistanceLabelLowUntilPx = 260;  // it is low while px is greater
constexpr double kDistanceLabelLowTop = 300;
constexpr double kDistanceLabelHighTop = kBaseLineY;

}  // namespace

TrackPlacement TrackLayout(double px) {
  const double bx = kCornerB.x;
  const double by = kCornerB.y;
  return TrackPlacement{
      .pLetterLeft = px - kPLetterLeftOfP,
      .redDotLeft = px - kRedDotLeftOfP,
      .distanceLabelLeft = (px + bx) / 2 - kDistanceLabelLeftOfMiddle,
      .distanceLabelTop =
          px > kDistanceLabelLowUntilPx ? kDistanceLabelLowTop : kDistanceLabelHighTop,
      .redBarShown = {bx, by, px, by},
      .redBarParked = {bx, kParkedBarY, px, kParkedBarY},
  };
}

}  // namespace kansu
