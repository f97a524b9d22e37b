#pragma once

#include <memory>

#include "board/Font.h"
#include "ui/Form1.h"
#include "ui/TeacherLesson.h"
#include "platform/qt/QtEventLoop.h"
#include "platform/qt/NoticeLabel.h"
#include "platform/qt/QtForm.h"
#include "platform/qt/QtSound.h"
#include "platform/qt/TeacherMenu.h"

namespace kansu {

// The application's look: the Fusion style, its check boxes grown with the window's zoom, and
// "ＭＳ Ｐゴシック" resolving to the installed stand-ins. Call once, after the application
// object exists.
void SetUpApplicationLook();

// The window as the program starts it: the form with the font it prints with, the widgets
// that show it, its Form_Load, then shown. The program, its tests and its benchmarks all start
// it this way. Needs a QApplication.
class DesktopWindow {
 public:
  DesktopWindow(QtEventLoop& loop, std::shared_ptr<const Font> font);
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  Form1& Form() { return form_; }
  QtForm& View() { return view_; }
  TeacherMenu& Teacher() { return *teacher_; }
  TeacherLesson& Lesson() { return lesson_; }
  QtSoundOutput& Sound() { return sound_; }

 private:
  MenuPlace PlaceOf(const QWidget* widget);

  QtSoundOutput sound_;  // made before the form that plays on it, and outlives it
  Form1 form_;
  QtForm view_;  // destroyed before the form it shows
  TeacherLesson lesson_;
  TeacherMenu* teacher_;  // owned by the window's widget
  // Owned by the window's widget; made at the first notice, so that until then screen readers
  // meet no empty text in the window.
  NoticeLabel* notice_ = nullptr;
};

}  // namespace kansu
