#pragma once

#include "ui/FigureLink.h"
#include "ui/Form1.h"

namespace kansu {

// The figure now on the board as a link gives it: the cells' pieces, the boxes 方眼, 表 and
// グラフ, and the speed box's number as the automatic run reads it, to a whole number.
FigureLink FigureLinkOf(Form1& form);

// Puts the link's figure on the window at its start screen as a pupil would compose it,
// through the handlers the pupil's actions run: each piece dragged from the palette into its
// cell (each drop puts P at its start), each box the link ticks ticked, and the speed typed
// into its box.
void ApplyFigureLink(Form1& form, const FigureLink& link);

}  // namespace kansu
