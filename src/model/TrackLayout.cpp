#include "model/TrackLayout.h"

#include "model/BoardGeometry.h"

namespace kansu {

TrackPlacement TrackLayout(double px) {
  const double bx = kCornerB.x;
  const double by = kCornerB.y;
  return TrackPlacement{
      .pLetterLeft = px - 18,
      .redDotLeft = px - 4,
      .distanceLabelLeft = (px + bx) / 2 - 22,
      .distanceLabelTop = px > 260 ? 300.0 : 270.0,
      .redBarShown = {bx, by, px, by},
      .redBarParked = {bx, kParkedBarY, px, kParkedBarY},
  };
}

}  // namespace kansu
