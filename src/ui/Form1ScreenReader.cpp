// What screen readers hear of the window: the board, the table and the graph described in
// words, and the values announced after each step, drop and run.
#include <cmath>

#include "chart/ValueTable.h"
#include "model/AreaTable.h"
#include "model/BoardGeometry.h"
#include "model/NumberText.h"
#include "ui/Form1.h"
#include "ui/ScreenReaderTexts.h"

namespace kansu {

double Form1::DistanceNow() const { return (kStartPx - state_.px) / kPixelsPerCm; }

double Form1::AreaNow() const {
  const auto steps = static_cast<std::size_t>(std::lround((kStartPx - state_.px) / kStepPixels));
  // As the table shows it: cut to one decimal.
  return state_.area[steps].CutToOneDecimal().Cm2();
}

void Form1::PrintColumn(std::int16_t mode) {
  PrintTableEntry(hyo().Image(), state_, ReadOut().Text(), mode);
  // The same test as the table's own: only whole distances within the table have a column.
  const double x = NumberFromText(ReadOut().Text());
  const std::optional<int> index = AreaIndexOf(x);
  if (std::floor(x) != x || !index) return;
  tableColumns_[static_cast<int>(x)] = {state_.area[*index].Cm2(), mode != 0};
  tableSpokenStale_ = true;
}

void Form1::ClearTable() {
  hyo().Image().Cls();
  tableColumns_.clear();
  tableSpokenStale_ = true;
}

void Form1::Describe() {
  const std::string board = SpokenBoard(state_.cells, DistanceNow(), AreaNow());
  kokuban().SetSpokenDescription(keysUsed_ ? KeysSpotSpoken() + "。" + board : board);
  if (tableSpokenStale_) {
    hyo().SetSpokenDescription(SpokenTable(tableColumns_));
    tableSpokenStale_ = false;
  }
  std::optional<GraphPoint> last;
  if (state_.gx != kGraphOriginX) {
    const double x = (state_.gx - kGraphOriginX) / kGraphPixelsPerCm;
    if (const std::optional<int> index = AreaIndexOf(x)) last = {{x, state_.area[*index].Cm2()}};
  }
  int predicted = 0;
  for (int index = 0; index <= kPredictionLastIndex; ++index) {
    predicted += prediction_.At(index) ? 1 : 0;
  }
  gamen().SetSpokenDescription(SpokenGraph(last) +
                               SpokenUnderlay(predicted, static_cast<int>(kept_.Count())));
}

void Form1::AnnounceValues(std::string_view before, std::string_view after) {
  Describe();
  if (stepOfRun_) {
    if (!pacer_.MayAnnounceStep(RestOfRun())) return;
  } else {
    pacer_.Announced();
  }
  form().Announce(
      ReadOut(), std::string(before) + SpokenValues(DistanceNow(), AreaNow()) + std::string(after));
}

}  // namespace kansu
