// A child process for the tests: the real window starts an automatic run at " 50" (a pause
// of 250 ms after each step) and, inside the first pause, "終了" is clicked or the window is
// closed. The program must end there with code 0, the run never resuming.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "app/DesktopWindow.h"
#include "app/JapaneseFont.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const bool byClosing = argc > 1 && std::strcmp(argv[1], "close") == 0;
  QApplication application(argc, argv);
  kansu::SetUpApplicationLook();

  std::string error;
  const std::shared_ptr<const kansu::Font> font = kansu::LoadJapaneseFont(error);
  if (!font) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  kansu::QtEventLoop loop;
  kansu::DesktopWindow window(loop, font);
  kansu::Form1& form = window.Form();
  kansu::QtForm& view = window.View();
  form.Combo1().SetText(" 50");

  auto* start = static_cast<QPushButton*>(view.WidgetOf(form.jidou()));
  auto* end = static_cast<QPushButton*>(view.WidgetOf(form.end()));
  auto* distance = static_cast<QLineEdit*>(view.WidgetOf(form.Text1()));
  QTimer::singleShot(0, start, [start] { start->click(); });
  // The first step shows its distance and the pause after it begins; the click is queued so
  // that it comes from inside that pause's event loop, whatever the machine's speed.
  QObject::connect(distance, &QLineEdit::textChanged, &view.Widget(), [&] {
    QTimer::singleShot(0, &view.Widget(), [&] {
      if (byClosing) {
        view.Widget().close();
      } else {
        end->click();
      }
    });
  }, Qt::SingleShotConnection);
  const int code = application.exec();
  std::printf("px %g\n", form.State().px);
  return code;
}
