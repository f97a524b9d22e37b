/*
 * Brings up a real lesson window for the benchmarks: the font is loaded first, then the window is
 * built and waited for, and only then is the form filled in. Either failure ends the process with
 * code 2.
 */
#include "support/LessonWindow.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/JapaneseFont.h"

namespace kansu::bench {

namespace {

constexpr Colour kYellowOutline = 0x00FFFF;  // QBColor(14), what a drop sets
constexpr int kShowTimeoutMs = 10000;

}  // namespace

std::shared_ptr<const Font> JapaneseFontOrExit() {
  std::string error;
  std::shared_ptr<const Font> font = LoadJapaneseFont(error);
  if (!font) {
    std::fprintf(stderr, "kansu bench: %s\n", error.c_str());
    std::exit(2);
  }
  return font;
}

LessonWindow::LessonWindow(QtEventLoop& loop) : window_(loop, JapaneseFontOrExit()) {
  const QDeadlineTimer deadline(kShowTimeoutMs);
  // The expose arrives as an event, so the wait has to pump events itself; the 10 ms cap on each
  // pass brings the deadline back into view.
  while (!View().Widget().windowHandle()->isExposed() && !deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  // Asks for the exposure again, not the deadline, so a window exposed during the last pass still
  // counts.
  if (!View().Widget().windowHandle()->isExposed()) {
    std::fprintf(stderr, "kansu bench: the window was not shown within %d ms\n", kShowTimeoutMs);
    std::exit(2);
  }

  Form().State().cells = {PieceKind::Square, PieceKind::Triangle, PieceKind::QuarterCircle};
  Form().kokuban().Image().SetForeColor(kYellowOutline);
  Form().Command2_Click();
  Form().Check1().UserSetValue(1);
  Form().Check2().UserSetValue(1);
  Form().Check3().UserSetValue(1);
  // Drains the repaints of this set-up so that they don't fall into a caller's first timed step.
  ProcessEvents();
}

void LessonWindow::ProcessEvents() {
  // Neither call waits for new events, so this returns once nothing is pending.
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace kansu::bench
