#include "ui/FigureLinkOnForm.h"

#include <algorithm>
#include <cmath>

#include "board/Palette.h"
#include "model/BoardGeometry.h"
#include "model/NumberText.h"

namespace kansu {

namespace {

// Where the pupil's mouse would go, in board pixels: the middle of a piece's press range in
// the palette band, the middle of a cell.
constexpr float kPaletteBandY = 50;
constexpr float kCellMiddleY = (kCellTop + kBaseLineY) / 2;

float CellMiddleX(int cell) { return static_cast<float>(kStartPx + kCellWidth * (cell + 0.5)); }

void Drag(PictureBox& board, float fromX, float fromY, float toX, float toY) {
  constexpr int kLeftButton = 1;
  board.MouseDown({kLeftButton, 0, fromX, fromY});
  board.MouseMove({kLeftButton, 0, toX, toY});
  board.MouseUp({kLeftButton, 0, toX, toY});
}

void Tick(CheckBox& box, bool ticked) {
  if (box.Ticked() != ticked) box.UserSetValue(ticked ? 1 : 0);
}

}  // namespace

FigureLink FigureLinkOf(Form1& form) {
  FigureLink link;
  link.cells = form.State().cells;
  link.grid = form.GridCheck().Ticked();
  link.table = form.TableCheck().Ticked();
  link.graph = form.GraphCheck().Ticked();
  // A pause of zero or less is no pause: a negative speed or a text with no number is 0.
  const double speed = std::round(NumberFromText(form.SpeedBox().Text()));
  link.speed =
      static_cast<std::int32_t>(std::clamp(speed, 0.0, static_cast<double>(kLargestLinkSpeed)));
  return link;
}

void ApplyFigureLink(Form1& form, const FigureLink& link) {
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (link.cells[cell] == PieceKind::None) continue;
    const PalettePiece& piece = PalettePieceOf(link.cells[cell]);
    Drag(form.kokuban(), (piece.pressLeft + piece.pressRight) / 2, kPaletteBandY, CellMiddleX(cell),
         kCellMiddleY);
  }
  Tick(form.GridCheck(), link.grid);
  Tick(form.TableCheck(), link.table);
  Tick(form.GraphCheck(), link.graph);
  if (link.speed) form.SpeedBox().SetText(std::to_string(*link.speed));
}

}  // namespace kansu
