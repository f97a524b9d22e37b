/*
 * Decides by the trigger first, so the place matters only for the pointer.
 */
#include "teacher/TeacherMenuRule.h"

namespace kansu {

bool TeacherMenuOpens(MenuPlace place, MenuTrigger trigger) {
  if (trigger == MenuTrigger::Keyboard) return true;
  switch (place) {
    case MenuPlace::Board:
    case MenuPlace::ReadOut:
    case MenuPlace::SpeedBox: return false;
    case MenuPlace::PictureBox:
    case MenuPlace::Button:
    case MenuPlace::CheckBox:
    case MenuPlace::Form: return true;
  }
  // Reached only by a value outside the named places, which the switch leaves without a default.
  return true;
}

}  // namespace kansu
