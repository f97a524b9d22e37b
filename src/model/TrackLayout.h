#pragma once

namespace kansu {

struct LinePlacement {
  double x1, y1, x2, y2;
};

// Where the marks that follow P belong for P at px, in board pixels. Their tops do not follow
// P: "Ｐ" stands on the base line and the red dot's box reaches kRedDotAboveBase above it.
struct TrackPlacement {
  double pLetterLeft;          // the letter "Ｐ" under P
  double redDotLeft;           // the red dot on P
  double distanceLabelLeft;    // "χcm" under BP, centred on it; may end in .5
  double distanceLabelTop;     // lower while P is within 2.5 cm of B, out of the bracket's way
  LinePlacement redBarShown;   // the red bar BP along the base line
  LinePlacement redBarParked;  // the same bar below the board, out of sight
};

TrackPlacement TrackLayout(double px);

inline constexpr double kRedDotAboveBase = 4;

}  // namespace kansu
