// Composing the figure: pieces dragged from the palette into the cells, from cell to cell,
// and from a cell back to the palette.
#include "board/Figure.h"
#include "board/Palette.h"
#include "model/BoardGeometry.h"
#include "ui/Form1.h"

namespace kansu {

namespace {

// The palette band and the cell band, in board pixels. The cells' places are those of the
// figure at its start; they do not follow P.
constexpr float kPaletteBottom = 100;  // the palette band is above this
constexpr float kRefreshBandBottom = 150;
constexpr double kCellBandTop = kCellTop;
constexpr double kCellBandBottom = kBaseLineY;

// The pointer keeps the outline 35 pixels right of and below its top-left corner.
constexpr float kGrabOffset = 35;

}  // namespace

void Form1::kokuban_MouseDown(const MouseEvent& event) {
  const float x = event.x;
  const float y = event.y;
  if (y < kPaletteBottom) {
    if (const PalettePiece* piece = PalettePieceAt(x)) {
      state_.dragKind = piece->kind;
      dragFromCell_ = false;
    }
  }
  if (y > kCellBandTop && y < kCellBandBottom) {
    for (int i = 0; i < kCellCount; ++i) {
      const double left = kStartPx + kCellWidth * i;
      if (x > left && x < left + kCellWidth && state_.cells[i] != PieceKind::None) {
        state_.dragKind = state_.cells[i];  // a copy: the cell keeps its piece until a drop
        state_.dragCell = i;
        dragFromCell_ = true;
      }
    }
  }
}

void Form1::kokuban_MouseMove(const MouseEvent& event) {
  if (state_.dragKind == PieceKind::None) return;
  const std::int16_t left = ToInt16(event.x - kGrabOffset);
  const std::int16_t top = ToInt16(event.y - kGrabOffset);
  const PalettePiece& piece = PalettePieceOf(state_.dragKind);
  PlaceOutline(LineArray(piece.lines), piece, left, top);
  ShowPieceLabels(Label8, piece, false);
  // Over the band the outline is repainted with the band at once, so it does not smear.
  if (event.y < kRefreshBandBottom) PaletteBand().Refresh();
}

void Form1::kokuban_MouseUp(const MouseEvent& event) {
  if (state_.dragKind == PieceKind::None) return;
  const float x = event.x;
  const float y = event.y;
  PutPaletteHome();
  if (y < kPaletteBottom) {
    // Only a piece dragged out of a cell is thrown away; a piece taken from the palette and
    // let go over it again changes no cell.
    if (dragFromCell_) state_.cells[state_.dragCell] = PieceKind::None;
    DropAndRedraw();
  } else if (y > kCellBandTop && y < kCellBandBottom) {
    for (int i = 0; i < kCellCount; ++i) {
      const double left = kStartPx + kCellWidth * i;
      if (x >= left && x < left + kCellWidth) state_.cells[i] = state_.dragKind;
    }
    DropAndRedraw();
  }
  state_.dragKind = PieceKind::None;
  dragFromCell_ = false;
}

void Form1::DropAndRedraw() {
  kokuban().Image().SetForeColor(QBColor(14));  // the outlines and the fills' border: yellow
  // A new figure: the prediction was of the last one, whose graph is kept to compare with
  // while the teacher asks for it.
  prediction_.ClearAll();
  if (keepGraphs_) kept_.Keep(curve_);
  Command2_Click();
  DrawFigure(kokuban().Image(), state_.cells, static_cast<std::int16_t>(kStartPx),
             GridCheck().Ticked());
  std::string cells;
  for (std::size_t i = 0; i < state_.cells.size(); ++i) {
    cells += std::string(i == 0 ? "" : "、") + SpokenPiece(state_.cells[i]);
  }
  AnnounceValues("マス：" + cells + "。");
}

}  // namespace kansu
