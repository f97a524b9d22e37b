#pragma once

namespace kansu {

// What a cell holds, or what is being dragged. The values are the ones the pupil's choice is
// stored as, so they also index the per-kind tables.
enum class PieceKind : int {
  None = 0,           // an empty cell, or no drag in progress
  QuarterCircle = 1,  // radius 5 cm, centred on the cell's bottom-right corner
  Triangle = 2,       // legs 5 cm and 5 cm, right angle at the bottom-right corner
  HalfRect = 3,       // 5 cm wide, 2.5 cm high, the lower half of the cell
  Square = 4,         // 5 cm × 5 cm
};

inline constexpr int kPieceKindCount = 5;

}  // namespace kansu
