/*
 * Gathers what the teacher's tools export from the window. TeacherLesson keeps a reference to the
 * form and reads it anew on each call, so an export shows the pieces as they are at that moment
 * and nothing has to be refreshed beforehand. The work itself is handed on: to the spreadsheet,
 * worksheet, picture and link functions, or back to the form by the handlers registered in the
 * constructor.
 */
#include "ui/TeacherLesson.h"

#include "model/BoardGeometry.h"
#include "model/TrackLayout.h"
#include "teacher/WholeCentimetres.h"
#include "toolkit/LessonPicture.h"
#include "toolkit/PaintedParts.h"
#include "toolkit/PictureBox.h"
#include "ui/FigureLink.h"
#include "ui/FigureLinkOnForm.h"

namespace kansu {

namespace {

// Takes place and size from the painted text, so the figure's letters sit where the window puts
// them.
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
  // The label of P must stay last in this list: its place is overwritten through back() below.
  for (const Label* letter :
       {&form.LetterA(), &form.LetterB(), &form.LetterC(), &form.LetterD(), &form.PointLabel()}) {
    lesson.figureLetters.push_back(LetterOf(*letter, font));
  }
  // Only the copy's left is replaced, with the place the layout gives for kStartPx. The label on
  // the window does not move, and the letter keeps its painted top and size.
  const int pAtStart = WholePixels(TrackLayout(kStartPx).pLetterLeft);
  lesson.figureLetters.back().left = pAtStart;
  return lesson;
}

// Both form_ and the handlers refer to the form without owning it, so it must outlive this object
// and its toolbox.
TeacherLesson::TeacherLesson(Form1& form, std::shared_ptr<const Font> font)
    : form_(form), font_(std::move(font)) {
  // The handlers of the tools whose work the window does go here, one call each.
  tools_.OnAction(TeacherTool::ClearPrediction, [&form] { form.ClearPrediction(); });
  tools_.OnCheck(TeacherTool::KeepGraphs, false,
                 [&form](bool ticked) { form.SetKeepGraphs(ticked); });
  tools_.OnAction(TeacherTool::HearGraph, [&form] { form.ListenToGraph(); });
  tools_.OnCheck(TeacherTool::StepSounds, false, [&form](bool ticked) { form.SetStepSounds(ticked); });
}

SpreadsheetTable TeacherLesson::Table() const {
  // Calculated from the cells and the profile alone, so the table is complete however far P has
  // moved.
  return MakeSpreadsheetTable(AreasAtWholeCentimetres(form_.State().cells, form_.State().arcArea));
}

PixelImage TeacherLesson::Picture(int scale) const { return DrawLessonPicture(form_.form(), scale); }

Page TeacherLesson::Worksheet(WorksheetKind kind) const {
  return MakeWorksheet(WorksheetLessonOf(form_), kind, font_);
}

std::string TeacherLesson::Link() const { return FigureLinkText(FigureLinkOf(form_)); }

MenuPlace TeacherLesson::PlaceOf(const Control* control) const {
  // A painted control is replaced by the picture box that lists it as a child. One found in no box
  // leaves the container null and so counts as the form: a label on the board gives Board, a label
  // directly on the window gives Form.
  if (control && PaintedByContainer(control->Kind())) {
    // Its picture box's place, or the window's.
    const Control* container = nullptr;
    for (const Control* other : form_.AllControls()) {
      if (other->Kind() != ControlKind::PictureBox) continue;
      for (const Control* child : static_cast<const PictureBox*>(other)->Children()) {
        if (child == control) container = other;
      }
    }
    control = container;
  }
  if (!control) return MenuPlace::Form;
  switch (control->Kind()) {
    case ControlKind::PictureBox:
      // The board is a picture box like the others, so only its address tells it apart.
      return control == &form_.kokuban() ? MenuPlace::Board : MenuPlace::PictureBox;
    case ControlKind::CommandButton: return MenuPlace::Button;
    case ControlKind::CheckBox: return MenuPlace::CheckBox;
    case ControlKind::TextBox: return MenuPlace::ReadOut;
    case ControlKind::ComboBox: return MenuPlace::SpeedBox;
    // The kinds are listed without a default, so a compiler that checks switches can point out a
    // kind added later.
    case ControlKind::Window:
    case ControlKind::Label:
    case ControlKind::Line:
    case ControlKind::Shape: return MenuPlace::Form;
  }
  return MenuPlace::Form;
}

}  // namespace kansu
