#pragma once

#include "board/Font.h"
#include "teacher/Page.h"
#include "teacher/Worksheet.h"

namespace kansu {

// The figure as composed, at P's start, with the grid when 方眼 is ticked, its rectangle ABCD
// and its letters, with its top-left at printer dot (left, top). Drawn by the board's own
// routines at the printer's resolution: 4 dots to the board's pixel, 1 cm of the board
// (18 pixels) 6.1 mm on paper. Returns its height in dots.
int AddWorksheetFigure(Page& page, const WorksheetLesson& lesson, const Font& font, int left,
                       int top);

// Its width in dots, for laying it out.
int WorksheetFigureWidth();

}  // namespace kansu
