#pragma once

#include <array>
#include <memory>

#include "board/Figure.h"
#include "board/Font.h"
#include "model/ExerciseState.h"
#include "teacher/Page.h"

namespace kansu {

// The two worksheets of one figure: for the pupils (the y row of the table left as empty
// boxes, the graph paper empty) and the answers (every y, the whole graph).
enum class WorksheetKind { Pupils, Answers };

// What the worksheet is made from: the figure as composed and how the window shows it.
struct WorksheetLesson {
  Cells cells{};
  std::array<float, kArcAreaSize> arcArea{};
  bool gridShown = false;       // 方眼 ticked: the figure is drawn on its grid
  double graphFontPoints = 9;   // the graph box's font, which its scale labels print in
};

// The worksheet on A4 portrait: the heading 関数の利用 and the kind, a line for the pupil's
// year, class, number and name, the figure at P's start, the table of x = 0 … 15 and the
// graph paper with the program's axes, scale and labels. Every position lies on the grid of
// a 300-dpi printer's dots, so that lines one dot wide print sharp; the figure is drawn by the
// board's own routines at 300 dpi. `font` is the program's font, for measuring text.
Page MakeWorksheet(const WorksheetLesson& lesson, WorksheetKind kind,
                   const std::shared_ptr<const Font>& font);

// The kind's name on the worksheet and in the print dialog: 生徒用 or 解答.
const char* WorksheetKindName(WorksheetKind kind);

}  // namespace kansu
