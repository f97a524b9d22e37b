#include "ui/TeacherLesson.h"

#include "model/BoardGeometry.h"
#include "model/TrackLayout.h"
#include "toolkit/PaintedParts.h"

namespace kansu {

namespace {

FigureLetter LetterOf(const Label& label, const Font* font) {
  const PaintedText text = PaintedTextOf(label, font);
  return {text.caption, text.left, text.top, text.em, text.bold};
}

}  // namespace

WorksheetLesson WorksheetLessonOf(Form1& form) {
  WorksheetLesson lesson{.cells = form.State().cells,
                         .arcArea = form.State().arcArea,
                         .gridShown = form.GridCheck().Ticked(),
                         .graphFontPoints = form.gamen().Image().FontSize(),
                         .figureLines = {},
                         .figureLetters = {}};
  // Rectangle ABCD, the base line and the letters, as the window paints them; none of them
  // moves while P does but "Ｐ", which the figure shows at P's start.
  for (const LineControl* side :
       {&form.BaseLine(), &form.SideAB(), &form.SideCD(), &form.SideDA()}) {
    const PaintedLine line = PaintedLineOf(*side);
    lesson.figureLines.push_back({line.x1, line.y1, line.x2, line.y2, line.width});
  }
  const Font* font = WindowFont(form.form());
  for (const Label* letter :
       {&form.LetterA(), &form.LetterB(), &form.LetterC(), &form.LetterD(), &form.PointLabel()}) {
    lesson.figureLetters.push_back(LetterOf(*letter, font));
  }
  const int pAtStart = WholePixels(TrackLayout(kStartPx).pLetterLeft);
  lesson.figureLetters.back().left = pAtStart;
  return lesson;
}

}  // namespace kansu
