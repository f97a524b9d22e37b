// The check boxes "方眼", "グラフ" and "表".
#include "board/Figure.h"
#include "chart/ValueTable.h"
#include "ui/Form1.h"
#include "ui/Form1Layout.h"

namespace kansu {

void Form1::Check1_Click() {
  if (GridCheck().Ticked()) {
    DrawGrid(kokuban().Image());  // over the current image, fills included
  } else {
    DrawFigure(kokuban().Image(), state_.cells, ToInt16(state_.px), false);
  }
}

void Form1::Check2_Click() {
  // The box keeps its graph; only the window's width changes.
  form().SetWidth(GraphCheck().Ticked() ? kWidthWithGraph : kWidthWithoutGraph);
  gamen().SetKeysOpen(GraphCheck().Ticked());  // the keys reach the box while it is in view
}

void Form1::Check3_Click() {
  if (TableCheck().Ticked()) {
    form().SetHeight(kHeightWithTable);
    ClearTable();
    PrintColumn(0);
    Describe();
  } else {
    form().SetHeight(kHeightWithoutTable);
  }
}

}  // namespace kansu
