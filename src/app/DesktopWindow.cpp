#include "app/DesktopWindow.h"

#include <QApplication>
#include <QStyleFactory>

#include "ui/toolkit/qt/QtLook.h"
#include "ui/toolkit/qt/ZoomedStyle.h"

namespace kansu {

void SetUpApplicationLook() {
  QApplication::setStyle(new ZoomedStyle(QStyleFactory::create("Fusion")));
  InstallFontSubstitutes();
}

DesktopWindow::DesktopWindow(QtEventLoop& loop, std::shared_ptr<const Font> font)
    : form_(loop, std::move(font)), view_(form_.form(), loop) {
  form_.Form_Load();
  view_.Widget().show();
}

}  // namespace kansu
