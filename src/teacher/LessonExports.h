#pragma once

#include <string>

#include "board/PixelImage.h"
#include "teacher/Page.h"
#include "teacher/SpreadsheetTable.h"
#include "teacher/TeacherToolbox.h"
#include "teacher/Worksheet.h"

namespace kansu {

// What the teacher's tools take away from the lesson, as the window stands when they are
// used; the window's side (ui/TeacherLesson) makes them, the platforms' menus hand them on.
// Each only reads the window and draws into images of its own: the page calls them while the
// program waits or pauses, when no handler may run and nothing the window shows may change.
class LessonExports {
 public:
  virtual ~LessonExports() = default;

  // The table of x = 0 … 15 for a spreadsheet.
  virtual SpreadsheetTable Table() const = 0;
  // The picture of the lesson at a whole scale of the window's pixels.
  virtual PixelImage Picture(int scale) const = 0;
  // The worksheet of the figure on the board.
  virtual Page Worksheet(WorksheetKind kind) const = 0;
  // The address's fragment, without its "#", for the figure now on the board.
  virtual std::string Link() const = 0;
  // The tools' handlers and the check items' state.
  virtual TeacherToolbox& Tools() = 0;
};

}  // namespace kansu
