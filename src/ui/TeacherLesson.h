#pragma once

#include "teacher/Worksheet.h"
#include "ui/Form1.h"

namespace kansu {

// What the worksheet is made from, as the window stands now: the pieces in the cells, the
// quarter circle's profile, whether 方眼 is ticked and the graph box's font. The table for a
// spreadsheet is made from the same cells and profile (AreasAtWholeCentimetres).
WorksheetLesson WorksheetLessonOf(Form1& form);

}  // namespace kansu
