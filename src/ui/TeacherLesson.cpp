#include "ui/TeacherLesson.h"

#include "teacher/WholeCentimetres.h"
#include "toolkit/LessonPicture.h"
#include "toolkit/PictureBox.h"
#include "ui/FigureLink.h"
#include "ui/FigureLinkOnForm.h"

namespace kansu {

WorksheetLesson WorksheetLessonOf(Form1& form) {
  return {form.State().cells, form.State().arcArea, form.GridCheck().Ticked(),
          form.gamen().Image().FontSize()};
}

TeacherLesson::TeacherLesson(Form1& form, std::shared_ptr<const Font> font)
    : form_(form), font_(std::move(font)) {
  // The handlers of the tools whose work the window does go here, one call each.
  tools_.OnAction(TeacherTool::HearGraph, [&form] { form.ListenToGraph(); });
  tools_.OnCheck(TeacherTool::StepSounds, false, [&form](bool ticked) { form.SetStepSounds(ticked); });
}

SpreadsheetTable TeacherLesson::Table() const {
  return MakeSpreadsheetTable(AreasAtWholeCentimetres(form_.State().cells, form_.State().arcArea));
}

PixelImage TeacherLesson::Picture(int scale) const { return DrawLessonPicture(form_.form(), scale); }

Page TeacherLesson::Worksheet(WorksheetKind kind) const {
  return MakeWorksheet(WorksheetLessonOf(form_), kind, font_);
}

std::string TeacherLesson::Link() const { return FigureLinkText(FigureLinkOf(form_)); }

MenuPlace TeacherLesson::PlaceOf(const Control* control) const {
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
      return control == &form_.kokuban() ? MenuPlace::Board : MenuPlace::PictureBox;
    case ControlKind::CommandButton: return MenuPlace::Button;
    case ControlKind::CheckBox: return MenuPlace::CheckBox;
    case ControlKind::TextBox: return MenuPlace::ReadOut;
    case ControlKind::ComboBox: return MenuPlace::SpeedBox;
    case ControlKind::Window:
    case ControlKind::Label:
    case ControlKind::Line:
    case ControlKind::Shape: return MenuPlace::Form;
  }
  return MenuPlace::Form;
}

}  // namespace kansu
