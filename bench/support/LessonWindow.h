#pragma once

#include <memory>

#include "board/Font.h"
#include "ui/Form1.h"
#include "ui/toolkit/qt/QtEventLoop.h"
#include "ui/toolkit/qt/QtForm.h"

namespace kansu::bench {

// The installed Japanese font the picture boxes print with; ends the process with a message
// when there is none, since no figure would mean anything without it.
std::shared_ptr<const Font> JapaneseFontOrExit();

// The real window, loaded and shown on whatever Qt platform is in use, set up as in the middle
// of a lesson: a square, a triangle and a quarter circle in the cells (dropped as a drop does,
// so the outlines are yellow), "方眼", "表" and "グラフ" ticked, P at its start. Needs a
// QApplication.
class LessonWindow {
 public:
  explicit LessonWindow(QtEventLoop& loop);
  ~LessonWindow();
  LessonWindow(const LessonWindow&) = delete;
  LessonWindow& operator=(const LessonWindow&) = delete;

  Form1& Form() { return *form_; }
  QtForm& View() { return *view_; }

  // Delivers every pending event, the repaints that the handlers asked for among them.
  static void ProcessEvents();

 private:
  std::unique_ptr<Form1> form_;
  std::unique_ptr<QtForm> view_;
};

}  // namespace kansu::bench
