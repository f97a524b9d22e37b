/*
 * Turns the values it is handed into Japanese sentences and keeps no state of its own.
 * SpokenValues and SpokenPiece supply the phrases that the longer descriptions of board, table and
 * graph are put together from, so a number or a piece sounds the same everywhere.
 */
#include "ui/ScreenReaderTexts.h"

#include "board/Palette.h"
#include "model/NumberText.h"

namespace kansu {

namespace {

std::string Whole(int value) { return std::to_string(value); }

// In the order of the cells array, left to right; SpokenBoard and SpokenSpot index it unchecked
// with a cell's number.
constexpr const char* kCellNames[] = {"左のマス", "中のマス", "右のマス"};

}  // namespace

std::string SpokenValues(double x, double y) {
  return "x = " + OneDecimalText(x) + " cm、y = " + OneDecimalText(y) + " cm²";
}

std::string SpokenPiece(PieceKind kind) {
  switch (kind) {
    case PieceKind::QuarterCircle: return "四分円";
    case PieceKind::Triangle: return "直角三角形";
    case PieceKind::HalfRect: return "長方形";
    case PieceKind::Square: return "正方形";
    // None leaves the switch and gets the same "なし" as a value outside the enumeration.
    case PieceKind::None: break;
  }
  return "なし";
}

std::string SpokenBoard(const std::array<PieceKind, 3>& cells, double x, double y) {
  std::string text =
      "横 15 cm、縦 5 cm の長方形 ABCD を 5 cm ごとの三つのマスに分けたボード。"
      "上の帯にピース（四分円、直角三角形、長方形、正方形）。";
  for (std::size_t i = 0; i < cells.size(); ++i) {
    text += std::string(kCellNames[i]) + "：" + SpokenPiece(cells[i]) + "、";
  }
  return text + SpokenValues(x, y);
}

std::string SpokenSpot(BoardSpot spot, const std::array<PieceKind, 3>& cells, PieceKind carried) {
  const std::string cell =
      spot.where == BoardSpot::Cell ? std::string(kCellNames[spot.index]) : std::string();
  // While a piece is carried the spot is its destination, a cell or the band. A Piece spot would
  // leave the destination blank; kokuban_KeyDown turns it into Band on lifting.
  if (carried != PieceKind::None) {
    const std::string to = spot.where == BoardSpot::Band ? std::string("パレットの帯") : cell;
    return SpokenPiece(carried) + "を持っています。行き先：" + to;
  }
  if (spot.where == BoardSpot::Cell) return cell + "：" + SpokenPiece(cells[spot.index]);
  return "パレットの" + SpokenPiece(kPalette[spot.index].kind);
}

std::string SpokenTable(const std::map<int, TableColumn>& columns) {
  if (columns.empty()) return "x と y の表：列はありません";
  std::string text = "x と y の表：";
  bool first = true;
  for (const auto& [x, column] : columns) {
    // The separator goes before each column but the first, so the text doesn't end in one.
    if (!first) text += "、";
    first = false;
    text += "x = " + Whole(x) + " のとき y = " + OneDecimalText(column.y);
    if (column.pale) text += "（薄い色）";
  }
  return text;
}

std::string SpokenGraph(std::optional<GraphPoint> last) {
  if (!last) return "y と x のグラフ：まだ線はありません";
  return "y と x のグラフ：最後の点 " + SpokenValues(last->x, last->y);
}

}  // namespace kansu
