// A child process for the tests: a click starts a long pause, then "終了" is clicked (or the
// window is closed) inside it. The program must end at once with code 0; the clicked handler
// must never resume.
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "app/FontFile.h"
#include "ui/Form1.h"
#include "ui/toolkit/qt/QtEventLoop.h"
#include "ui/toolkit/qt/QtForm.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const bool byClosing = argc > 1 && std::strcmp(argv[1], "close") == 0;
  QApplication application(argc, argv);

  kansu::FontFile file;
  std::string error;
  if (!kansu::FindJapaneseFont(file, error)) return 2;
  kansu::QtEventLoop loop;
  kansu::Form1 form(loop, kansu::Font::Load(std::move(file.bytes), &error));
  kansu::QtForm view(form.form(), loop);
  form.Form_Load();
  view.Widget().show();

  form.jidou().OnClick([&] {
    std::puts("pausing");
    std::fflush(stdout);
    if (loop.Pause(20000)) std::puts("resumed");
  });
  form.end().OnClick([&] { loop.End(); });

  auto* start = static_cast<QPushButton*>(view.WidgetOf(form.jidou()));
  auto* end = static_cast<QPushButton*>(view.WidgetOf(form.end()));
  QTimer::singleShot(0, start, [start] { start->click(); });
  QTimer::singleShot(100, &view.Widget(), [&] {
    if (byClosing) {
      view.Widget().close();
    } else {
      end->click();
    }
  });
  return application.exec();
}
