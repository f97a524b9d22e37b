/*
 * Reads the worksheet's inputs from the window at each call.
 */
#include "ui/TeacherLesson.h"

namespace kansu {

WorksheetLesson WorksheetLessonOf(Form1& form) {
  return {form.State().cells, form.State().arcArea, form.GridCheck().Ticked(),
          form.gamen().Image().FontSize()};
}

}  // namespace kansu
