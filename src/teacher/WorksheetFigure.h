#pragma once

#include "board/Font.h"
#include "teacher/Page.h"
#include "teacher/Worksheet.h"

namespace kansu {

// The figure as composed, at P's start, with the grid when 方眼 is ticked: the pieces drawn by
// the board's own routines at the printer's resolution (4 dots to the board's pixel, 1 cm of
// the board, 18 pixels, 6.1 mm on paper), and over them the window's lines and letters
// (lesson.figureLines, figureLetters) as lines and text. It reaches from the grid's column a
// cm left of AB to the outer edge of the rightmost upright line (side CD), and nothing of the
// pieces, the grid or the lines goes past that edge. With its top-left at printer dot
// (left, top); returns its height in dots.
int AddWorksheetFigure(Page& page, const WorksheetLesson& lesson, const Font& font, int left,
                       int top);

// Its width in dots, for laying it out.
int WorksheetFigureWidth(const WorksheetLesson& lesson, const Font& font);

}  // namespace kansu
