#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QStyleFactory>
#include <QTimer>
#include <cstdio>
#include <string>

#include "app/FontFile.h"
#include "board/Font.h"
#include "ui/Form1.h"
#include "ui/toolkit/qt/QtEventLoop.h"
#include "ui/toolkit/qt/QtForm.h"
#include "ui/toolkit/qt/QtLook.h"

namespace {

// The font the picture boxes print with, or null after telling the user what to install.
std::shared_ptr<const kansu::Font> LoadPrintingFont() {
  kansu::FontFile file;
  std::string error;
  std::shared_ptr<const kansu::Font> font;
  if (kansu::FindJapaneseFont(file, error)) {
    font = kansu::Font::Load(std::move(file.bytes), &error);
    if (!font) error = file.path + ": " + error;
  }
  if (font) return font;

  std::fprintf(stderr, "kansu: %s\n", error.c_str());
  QMessageBox::critical(nullptr, QString::fromUtf8("関数の利用"),
                        QString::fromUtf8("日本語のフォントが使えません。\n%1\n\n"
                                          "Debian のパッケージ %2 を入れてください。")
                            .arg(QString::fromStdString(error), kansu::kFontPackage));
  return nullptr;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  // Ties the window to its menu entry, so that window lists show the program's own icon.
  QGuiApplication::setDesktopFileName("kansu");
  kansu::InstallFontSubstitutes();

  const std::shared_ptr<const kansu::Font> font = LoadPrintingFont();
  if (!font) return 1;

  kansu::QtEventLoop loop;
  kansu::Form1 form(loop, font);
  kansu::QtForm view(form.form(), loop);
  form.Form_Load();
  view.Widget().show();
  // Finding the icon searches the icon themes; the window need not wait for it.
  QTimer::singleShot(0, [] { QApplication::setWindowIcon(QIcon::fromTheme("kansu")); });
  return application.exec();
}
