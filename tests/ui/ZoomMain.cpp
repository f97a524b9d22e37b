// The window's tests at a screen's pixel ratio and with the zoom: a real QApplication on the
// offscreen platform, given a 5120 × 2880 screen (a large projector's, so that the zoom has room at
// every ratio), with QT_SCALE_FACTOR as the test sets it. The zoom is remembered in a settings
// folder of the test's own, never in the user's.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "app/DesktopWindow.h"

int main(int argc, char** argv) {
  QTemporaryDir folder;
  QFile screens(folder.filePath("screens.json"));
  if (!screens.open(QIODevice::WriteOnly)) return 2;
  screens.write(R"({"screens": [{"name": "projector", "x": 0, "y": 0, "width": 5120,
                  "height": 2880, "logicalDpi": 96, "dpr": 1}]})");
  screens.close();
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screens.fileName()).toUtf8());
  qputenv("XDG_CONFIG_HOME", folder.filePath("settings").toLocal8Bit());
  testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  QCoreApplication::setOrganizationName("kansu-tests");
  QCoreApplication::setApplicationName("kansu-zoom-tests");
  kansu::SetUpApplicationLook();
  return RUN_ALL_TESTS();
}
