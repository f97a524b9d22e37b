#pragma once

#include <memory>

#include "app/DesktopWindow.h"
#include "board/Font.h"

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
  LessonWindow(const LessonWindow&) = delete;
  LessonWindow& operator=(const LessonWindow&) = delete;

  Form1& Form() { return window_.Form(); }
  QtForm& View() { return window_.View(); }

  // Delivers every pending event, the repaints that the handlers asked for among them.
  static void ProcessEvents();

 private:
  DesktopWindow window_;
};

}  // namespace kansu::bench
