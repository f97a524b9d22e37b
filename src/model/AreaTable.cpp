#include "model/AreaTable.h"

#include <cmath>
#include <cstdint>

#include "model/BoardGeometry.h"
#include "model/Int16.h"

namespace kansu {

namespace {

constexpr int kStepsPerCell = 10;  // half-centimetres across one 5 cm cell

// The area that the piece adds when its cell moves from j − 1 to j half-centimetres past AB.
Area StripArea(PieceKind kind, int j, const std::array<float, kArcAreaSize>& arcArea) {
  switch (kind) {
    case PieceKind::QuarterCircle:
      // The profile is stored in single precision; each value is read as the exact tenth it
      // stands for, so the running sum stays exact.
      return Area::NearestTo(arcArea[j]) - Area::NearestTo(arcArea[j - 1]);
    case PieceKind::Triangle:
      // j²/8 − (j − 1)²/8 = (2j − 1)/8 cm², which is 5·(2j − 1) fortieths.
      return Area::FromFortieths(5 * (2 * j - 1));
    case PieceKind::HalfRect: return Area::FromFortieths(50);  // a strip 0.5 cm × 2.5 cm
    case PieceKind::Square: return Area::FromFortieths(100);   // a strip 0.5 cm × 5 cm
    case PieceKind::None: break;
  }
  return Area{};
}

}  // namespace

void BuildAreaTable(ExerciseState& state) {
  state.area[0] = Area{};
  int n = 0;
  for (int i = 0; i < kCellCount; ++i) {
    for (int j = 1; j <= kStepsPerCell; ++j) {
      ++n;
      state.area[n] = state.area[n - 1] + StripArea(state.cells[i], j, state.arcArea);
    }
  }
  state.area[31] = state.area[30];
  state.area[32] = state.area[31];
}

std::optional<int> AreaIndexOf(double x) {
  if (!std::isfinite(x)) return std::nullopt;
  const double index = RoundHalfEven(2 * x);
  if (index < 0 || index > kAreaTableSize - 1) return std::nullopt;
  return static_cast<int>(index);
}

}  // namespace kansu
