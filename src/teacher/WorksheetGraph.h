#pragma once

#include "board/Font.h"
#include "teacher/Page.h"
#include "teacher/Worksheet.h"

namespace kansu {

// The graph paper as the graph box draws it (grid, axes, scale and labels), and with the
// answers the whole graph for the pieces, with the box's top-left at printer dot (left, top):
// drawn by the graph's own routines and then set down as lines and text, so that they print
// at the printer's resolution. Returns its height in dots.
int AddWorksheetGraph(Page& page, const WorksheetLesson& lesson, WorksheetKind kind,
                      const std::shared_ptr<const Font>& font, int left, int top);

// Its width in dots, for laying it out.
int WorksheetGraphWidth();

}  // namespace kansu
