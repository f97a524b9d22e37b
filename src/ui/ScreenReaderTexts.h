#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

#include "model/PieceKind.h"
#include "ui/BoardSpots.h"

namespace kansu {

// The window's state in words, for screen readers. Distances are in cm, areas in cm², both
// written with one decimal whatever the locale.

// "x = 3.5 cm、y = 6.1 cm²"
std::string SpokenValues(double x, double y);

// A piece's name: "四分円", "直角三角形", "長方形", "正方形"; "なし" for None.
std::string SpokenPiece(PieceKind kind);

// The board: the rectangle, the palette, the piece in each cell, then x and y.
std::string SpokenBoard(const std::array<PieceKind, 3>& cells, double x, double y);

// Where the keyboard is on the board; `carried` the piece being carried, or None.
std::string SpokenSpot(BoardSpot spot, const std::array<PieceKind, 3>& cells, PieceKind carried);

// The table's columns, x to its y as printed (cut to one decimal), in order of x; a column
// P has stepped back from is printed pale and said so.
struct TableColumn {
  double y;
  bool pale;
};
std::string SpokenTable(const std::map<int, TableColumn>& columns);

// The graph, by its last plotted point; none while nothing is plotted.
struct GraphPoint {
  double x, y;
};
std::string SpokenGraph(std::optional<GraphPoint> last);

// The prediction at one x: "予想 x = 3 cm、y = 9 cm²", or "予想 x = 3.5 cm、y なし" where the
// point has none; and a predicted y alone, as a step's values end with it: "予想 y = 9 cm²".
std::string SpokenPrediction(double x, std::optional<int> y);
std::string SpokenPredictedY(int y);
// What the graph box holds besides its curve, added to its description: the number of
// predicted points and of kept graphs; empty while there are none.
std::string SpokenUnderlay(int predictedPoints, int keptGraphs);

}  // namespace kansu
