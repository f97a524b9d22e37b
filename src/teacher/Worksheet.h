#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "board/Figure.h"
#include "board/Font.h"
#include "model/ExerciseState.h"
#include "teacher/Page.h"

namespace kansu {

// The two worksheets of one figure: for the pupils (the y row of the table left as empty
// boxes, the graph paper empty) and the answers (every y, the whole graph).
enum class WorksheetKind { Pupils, Answers };

// A line the window paints over the board's figure (a side of rectangle ABCD, the base
// line), in board pixels, with the program's square pen `width` pixels wide.
struct FigureLine {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int width = 1;
};

// A letter the window paints by the figure (a corner, P), its text's top-left at (left, top)
// in board pixels, `em` pixels to the em.
struct FigureLetter {
  std::string text;
  int left = 0, top = 0;
  double em = 0;
  bool bold = false;
};

// What the worksheet is made from: the figure as composed and how the window shows it.
struct WorksheetLesson {
  Cells cells{};
  std::array<float, kArcAreaSize> arcArea{};
  bool gridShown = false;       // 方眼 ticked: the figure is drawn on its grid
  double graphFontPoints = 9;   // the graph box's font, which its scale labels print in
  // What the window paints over and beside the figure with P at its start, where it paints
  // it: the worksheet prints these as lines and text, dark on the paper.
  std::vector<FigureLine> figureLines;
  std::vector<FigureLetter> figureLetters;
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
