// Composing the figure: pieces dragged from the palette into the cells, from cell to cell,
// and from a cell back to the palette.
#include "board/Figure.h"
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

// The palette piece under a press in the band, or None; every bound is strict.
PieceKind PalettePieceAt(float x) {
  const struct {
    float left, right;
    PieceKind kind;
  } places[] = {{200, 300, PieceKind::QuarterCircle},
                {300, 400, PieceKind::Triangle},
                {400, 500, PieceKind::HalfRect},
                {500, 580, PieceKind::Square}};
  for (const auto& place : places) {
    if (x > place.left && x < place.right) return place.kind;
  }
  return PieceKind::None;
}

// The pointer keeps the outline 35 pixels right of and below its top-left corner.
constexpr float kGrabOffset = 35;

}  // namespace

void Form1::kokuban_MouseDown(const MouseEvent& event) {
  const float x = event.x;
  const float y = event.y;
  if (y < kPaletteBottom) {
    const PieceKind kind = PalettePieceAt(x);
    if (kind != PieceKind::None) {
      state_.dragKind = kind;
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
  int firstLabel = 0;
  switch (state_.dragKind) {
    case PieceKind::QuarterCircle:
      PlaceQuarterCircle(Line9, left, top);
      firstLabel = kQuarterCircleHome.firstLabel;
      break;
    case PieceKind::Triangle:
      PlaceTriangle(Line8, left, top);
      firstLabel = kTriangleHome.firstLabel;
      break;
    case PieceKind::HalfRect:
      PlaceHalfRect(Line7, left, top);
      firstLabel = kHalfRectHome.firstLabel;
      break;
    case PieceKind::Square:
      PlaceSquare(Line6, left, top);
      firstLabel = kSquareHome.firstLabel;
      break;
    case PieceKind::None: return;
  }
  Label8(firstLabel).SetVisible(false);
  Label8(firstLabel + 1).SetVisible(false);
  // Over the band the outline is repainted with the band at once, so it does not smear.
  if (event.y < kRefreshBandBottom) Line1().Refresh();
}

void Form1::kokuban_MouseUp(const MouseEvent& event) {
  if (state_.dragKind == PieceKind::None) return;
  const float x = event.x;
  const float y = event.y;
  ResetPalette(Palette());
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
  Command2_Click();
  DrawFigure(kokuban().Image(), state_.cells, static_cast<std::int16_t>(kStartPx),
             Check1().Ticked());
}

}  // namespace kansu
