// The window's tests on one screen size: a real QApplication on the offscreen platform, given
// the screen KANSU_TEST_SCREEN names ("1366x768"), as the test sets it for each run, or with
// "unconfigured" the platform's own made-up screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "app/DesktopWindow.h"

int main(int argc, char** argv) {
  if (qgetenv("KANSU_TEST_SCREEN") == "unconfigured") {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    kansu::SetUpApplicationLook();
    return RUN_ALL_TESTS();
  }
  const QList<QByteArray> size = qgetenv("KANSU_TEST_SCREEN").split('x');
  if (size.size() != 2) return 2;
  QTemporaryDir folder;
  QFile screens(folder.filePath("screens.json"));
  if (!screens.open(QIODevice::WriteOnly)) return 2;
  screens.write(QString(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": %1,
                        "height": %2, "logicalDpi": 96, "dpr": 1}]})")
                    .arg(size[0].toInt())
                    .arg(size[1].toInt())
                    .toUtf8());
  screens.close();
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screens.fileName()).toUtf8());
  testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  kansu::SetUpApplicationLook();
  return RUN_ALL_TESTS();
}
