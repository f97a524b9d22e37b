#pragma once

#include <string>
#include <vector>

#include "teacher/LessonExports.h"
#include "platform/web/WebEventLoop.h"

namespace kansu {

// The teacher's tools in the page: offers the page's script (js/teacher-tools.js) the menu of
// teacher/TeacherTools.h, the texts of its dialogs and messages, where a pointer's press is
// the control's own, and what each tool gives (the table, the picture, the worksheet, the
// link). The script draws the menu from these and does the browser's part (the clipboard,
// downloads, the browser's print); a tool whose work is the program's it posts to the event
// loop, which runs the tool's handler like any handler of the window.
//
// The script calls the exports while the program waits for the pupil or pauses, so each only
// reads: no handler runs from them, and nothing the window shows changes.
class WebTeacherTools {
 public:
  // `pointerKeeps`: the page's names (data-name) of the controls whose pointer presses are
  // their own, where a right-click or a long press does not open the menu.
  WebTeacherTools(LessonExports& lesson, WebEventLoop& loop, std::vector<std::string> pointerKeeps);
  ~WebTeacherTools();
  WebTeacherTools(const WebTeacherTools&) = delete;
  WebTeacherTools& operator=(const WebTeacherTools&) = delete;

  // The fragment of the page's address, with its "#"; empty when there is none.
  static std::string AddressFragment();
  // Tells the teacher and the pupil, on the page and to screen readers, that the page's
  // address held a link it could not read, and that the start screen is shown instead.
  static void SayLinkUnreadable();

  LessonExports& Lesson() const { return lesson_; }
  const std::vector<std::string>& PointerKeeps() const { return pointerKeeps_; }

 private:
  LessonExports& lesson_;
  std::vector<std::string> pointerKeeps_;
};

}  // namespace kansu
