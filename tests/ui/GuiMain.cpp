// The tests of the window run with a real QApplication on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStyleFactory>

#include "ui/toolkit/qt/QtLook.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  kansu::InstallFontSubstitutes();
  return RUN_ALL_TESTS();
}
