#pragma once

#include <memory>
#include <string>

#include "board/Font.h"
#include "board/PixelImage.h"
#include "teacher/LessonExports.h"
#include "teacher/Page.h"
#include "teacher/SpreadsheetTable.h"
#include "teacher/TeacherMenuRule.h"
#include "teacher/TeacherToolbox.h"
#include "teacher/Worksheet.h"
#include "toolkit/Control.h"
#include "ui/Form1.h"

namespace kansu {

// What the worksheet is made from, as the window stands now: the pieces in the cells, the
// quarter circle's profile, whether 方眼 is ticked, the graph box's font, and the sides, base
// line and letters of the board as the window paints them (with "Ｐ" at P's start). The table
// for a spreadsheet is made from the same cells and profile (AreasAtWholeCentimetres).
WorksheetLesson WorksheetLessonOf(Form1& form);

// The lesson as the teacher's tools take it away, for both platforms from this one place:
// the table, the picture, the worksheet and the figure's link, each from what the window shows
// now; where on the window the teacher's menu opens; and the toolbox with the handlers of the
// tools whose work the program does (the platforms add their own and show the menu).
//
// A tool whose work is the window's registers its handler in the constructor (see
// teacher/TeacherTools.h for the other two lines a new tool takes).
class TeacherLesson : public LessonExports {
 public:
  TeacherLesson(Form1& form, std::shared_ptr<const Font> font);
  TeacherLesson(const TeacherLesson&) = delete;
  TeacherLesson& operator=(const TeacherLesson&) = delete;

  // The table of x = 0 … 15 for a spreadsheet, y from the pieces in the cells.
  SpreadsheetTable Table() const override;
  // The board, and the table and the graph where shown, drawn afresh at `scale` times the
  // window's pixels.
  PixelImage Picture(int scale) const override;
  Page Worksheet(WorksheetKind kind) const override;
  // The address's fragment, without its "#", for the figure now on the board.
  std::string Link() const override;

  // What kind of place the control is, for the menu's rule (TeacherMenuOpens); null is the
  // window itself. A label or a line on a picture box is part of the box.
  MenuPlace PlaceOf(const Control* control) const;

  TeacherToolbox& Tools() override { return tools_; }

 private:
  Form1& form_;
  std::shared_ptr<const Font> font_;
  TeacherToolbox tools_;
};

}  // namespace kansu
