/*
 * Turns the values it is handed into Japanese sentences and keeps nothing between calls. The
 * longer sentences are put together from the shorter ones: the board's and the graph's end with
 * the same x and y wording, and the board's and the keyboard spot's name pieces through
 * SpokenPiece. A change to one of those small functions is therefore heard in several places.
 */
#include "ui/ScreenReaderTexts.h"

#include <cmath>

#include "board/Palette.h"
#include "model/NumberText.h"

namespace kansu {

namespace {

std::string Whole(int value) { return std::to_string(value); }

// In the order of the cells array, so one index serves both.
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
  // Looked up for a cell only: for other spots the index counts palette entries and must not reach
  // kCellNames.
  const std::string cell =
      spot.where == BoardSpot::Cell ? std::string(kCellNames[spot.index]) : std::string();
  // Carrying comes first: the sentence then names the destination, not what lies there, and the
  // band is named as a whole.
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

namespace {

// A whole or half centimetre as it is said: "3", "3.5".
std::string HalfCentimetres(double x) {
  // Counting in halves keeps the text free of rounding noise and of the locale's decimal sign: 3.5
  // gives 7 halves, so "3" and ".5"; 3.0 gives 6, so "3".
  const long halves = std::lround(2 * x);
  return std::to_string(halves / 2) + (halves % 2 != 0 ? ".5" : "");
}

}  // namespace

std::string SpokenPredictedY(int y) { return "予想 y = " + Whole(y) + " cm²"; }

std::string SpokenPrediction(double x, std::optional<int> y) {
  // Tests whether there is a y, not its value, so a predicted 0 is still read out.
  return "予想 x = " + HalfCentimetres(x) + " cm、" +
         (y ? "y = " + Whole(*y) + " cm²" : std::string("y なし"));
}

std::string SpokenUnderlay(int predictedPoints, int keptGraphs) {
  std::string text;
  // Each part brings its own leading "。" because the result is appended to another sentence.
  if (predictedPoints > 0) text += "。予想の点 " + Whole(predictedPoints) + " 個";
  if (keptGraphs > 0) text += "。前のグラフ " + Whole(keptGraphs) + " 本";
  return text;
}

}  // namespace kansu
