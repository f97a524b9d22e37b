/*
 * Builds the area table in a state of its own and picks out the entries at whole x.
 */
#include "teacher/WholeCentimetres.h"

#include "model/AreaTable.h"

namespace kansu {

WholeCentimetreAreas AreasAtWholeCentimetres(const Cells& cells,
                                             const std::array<float, kArcAreaSize>& arcArea) {
  ExerciseState state;
  state.cells = cells;
  state.arcArea = arcArea;
  BuildAreaTable(state);
  WholeCentimetreAreas areas{};
  // Entries lie half a centimetre apart: x = 3 reads entry 6.
  for (int x = 0; x < kWholeCentimetres; ++x) areas[x] = state.area[2 * x].CutToOneDecimal();
  return areas;
}

}  // namespace kansu
