// The tests of the window run with a real QApplication on the offscreen platform, given a
// 1920 × 1080 screen: the window at 100 %, with its table and graph, fits it (Qt's own
// offscreen screen, 800 × 600, would take the window down to 75 %).
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "app/DesktopWindow.h"

int main(int argc, char** argv) {
  QTemporaryDir folder;
  QFile screens(folder.filePath("screens.json"));
  if (!screens.open(QIODevice::WriteOnly)) return 2;
  screens.write(R"({"screens": [{"name": "desktop", "x": 0, "y": 0, "width": 1920,
                  "height": 1080, "logicalDpi": 96, "dpr": 1}]})");
  screens.close();
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screens.fileName()).toUtf8());
  testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  kansu::SetUpApplicationLook();
  return RUN_ALL_TESTS();
}
