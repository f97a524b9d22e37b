#include "support/LessonWindow.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/FontFile.h"

namespace kansu::bench {

namespace {

constexpr Colour kYellowOutline = 0x00FFFF;  // QBColor(14), what a drop sets
constexpr int kShowTimeoutMs = 10000;

}  // namespace

std::shared_ptr<const Font> JapaneseFontOrExit() {
  FontFile file;
  std::string error;
  std::shared_ptr<const Font> font;
  if (FindJapaneseFont(file, error)) {
    font = Font::Load(std::move(file.bytes), &error);
    if (!font) error = file.path + ": " + error;
  }
  if (!font) {
    std::fprintf(stderr, "kansu bench: %s\n", error.c_str());
    std::exit(2);
  }
  return font;
}

LessonWindow::LessonWindow(QtEventLoop& loop) {
  form_ = std::make_unique<Form1>(loop, JapaneseFontOrExit());
  view_ = std::make_unique<QtForm>(form_->form(), loop);
  form_->Form_Load();
  view_->Widget().show();
  const QDeadlineTimer deadline(kShowTimeoutMs);
  while (!view_->Widget().windowHandle()->isExposed() && !deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  if (!view_->Widget().windowHandle()->isExposed()) {
    std::fprintf(stderr, "kansu bench: the window was not shown within %d ms\n", kShowTimeoutMs);
    std::exit(2);
  }

  form_->State().cells = {PieceKind::Square, PieceKind::Triangle, PieceKind::QuarterCircle};
  form_->kokuban().Image().SetForeColor(kYellowOutline);
  form_->Command2_Click();
  form_->Check1().UserSetValue(1);
  form_->Check2().UserSetValue(1);
  form_->Check3().UserSetValue(1);
  ProcessEvents();
}

LessonWindow::~LessonWindow() {
  view_.reset();
  form_.reset();
}

void LessonWindow::ProcessEvents() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace kansu::bench
