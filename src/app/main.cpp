#include <QApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QMessageBox>
#include <cstdio>
#include <string>

#include "app/AfterFirstPaint.h"
#include "app/DesktopWindow.h"
#include "app/DisplayCheck.h"
#include "app/JapaneseFont.h"
#include "app/MissingFontText.h"
#include "app/QtTranslations.h"

namespace {

// True on a platform whose windows nobody sees (Qt's offscreen and minimal ones, or one with
// no screen at all): a message box there would wait for ever for a click.
bool Headless() {
  const QString platform = QGuiApplication::platformName();
  return platform == "offscreen" || platform == "minimal" || QGuiApplication::screens().isEmpty();
}

// The font the picture boxes print with, or null after telling the user what to install.
std::shared_ptr<const kansu::Font> LoadPrintingFont() {
  std::string error;
  std::shared_ptr<const kansu::Font> font = kansu::LoadJapaneseFont(error);
  if (font) return font;

  std::fprintf(stderr, "kansu: %s\n", error.c_str());
  if (Headless()) return nullptr;
  // Without any font for Japanese, its letters would show as empty boxes.
  const bool japaneseShown = !QFontDatabase::families(QFontDatabase::Japanese).isEmpty();
  const kansu::MissingFontText message = kansu::MissingFontMessage(error, japaneseShown);
  QMessageBox::critical(nullptr, QString::fromStdString(message.title),
                        QString::fromStdString(message.text));
  return nullptr;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (!kansu::DisplayAvailable(argc, argv)) {
    std::fputs(kansu::kNoDisplayMessage, stderr);
    return 1;
  }
  kansu::WatchPlatform();
  QApplication application(argc, argv);
  kansu::StopWatchingPlatform();
  kansu::LoadQtTranslations(application);
  // Where the window's zoom is remembered (~/.config/kansu/kansu.conf).
  QCoreApplication::setOrganizationName("kansu");
  QCoreApplication::setApplicationName("kansu");
  // Ties the window to its menu entry, so that window lists show the program's own icon.
  QGuiApplication::setDesktopFileName("kansu");
  kansu::SetUpApplicationLook();

  const std::shared_ptr<const kansu::Font> font = LoadPrintingFont();
  if (!font) return 1;

  kansu::QtEventLoop loop;
  kansu::DesktopWindow window(loop, font);
  // Finding the icon searches the icon themes (some hundred kilobytes of their index files
  // parsed): the window's first frame need not wait for it.
  kansu::AfterFirstPaint(window.View().Widget(),
                         [] { QApplication::setWindowIcon(QIcon::fromTheme("kansu")); });
  return application.exec();
}
