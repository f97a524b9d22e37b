#pragma once

namespace kansu {

// Where the teacher's menu opens, by the kind of place it is asked for, the same on both
// platforms. The keys (the Menu key, Shift+F10) open it wherever the focus is. A press of
// the pointer (a right-click, a long press with a finger or a pen) opens it anywhere but
// where the press is the control's own: on the board, where any button drags a piece, and
// in the two text boxes, which keep their own menu for cutting and pasting. A button that
// is disabled is still a button there: the pointer opens the menu over it.
enum class MenuPlace {
  Board,        // the board's picture box, not the controls on it
  PictureBox,   // the table's and the graph's
  Button,       // enabled or not
  CheckBox,     // on the board too
  ReadOut,      // the distance's text box
  SpeedBox,     // the automatic run's combo box
  Form,         // the window itself, its labels and lines
};

enum class MenuTrigger { Pointer, Keyboard };

bool TeacherMenuOpens(MenuPlace place, MenuTrigger trigger);

}  // namespace kansu
