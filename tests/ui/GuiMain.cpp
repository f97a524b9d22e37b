// The tests of the window run with a real QApplication on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>

#include "app/DesktopWindow.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  kansu::SetUpApplicationLook();
  return RUN_ALL_TESTS();
}
