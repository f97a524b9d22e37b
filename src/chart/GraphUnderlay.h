#pragma once

#include <array>

#include "board/Colour.h"
#include "board/Surface.h"
#include "model/KeptGraphs.h"
#include "model/Prediction.h"

namespace kansu {

// The colours of what lies under the graph's own curve; the window takes them from its look
// table.
struct GraphUnderlayLook {
  Colour prediction;
  std::array<Colour, kKeptGraphLimit> kept;  // the newest first, the oldest palest
};

// The kept graphs, oldest first, each 3 pixels wide in its pale colour, and the prediction
// over them: a dashed line between neighbouring points with a 5-pixel square on each point,
// so that even a lone point shows. Then the paper's grid and labels again over them, as over
// the curve. Draws nothing at all while both are empty.
void DrawGraphUnderlay(Surface& gamen, const KeptGraphs& kept, const Prediction& prediction,
                       const GraphUnderlayLook& look);

// The graph box drawn afresh: the paper, the underlay, then the graph's curve as it was
// plotted, light blue over them, and the grid over all, as the steps left it.
void RedrawGraph(Surface& gamen, const KeptGraphs& kept, const Prediction& prediction,
                 const GraphCurve& curve, const GraphUnderlayLook& look);

}  // namespace kansu
