#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <functional>

#include "app/DesktopWindow.h"
#include "app/QtTranslations.h"

namespace kansu::test {

// The main of the window's tests: a real QApplication on Qt's offscreen platform, with one
// screen of `width` × `height` logical pixels named `name` (the window's zoom is fitted to
// it as to a real screen), or, where `width` is 0, the platform's own unconfigured screen.
// `withApplication` runs once the application exists, before the tests.
inline int RunOnOffscreenScreen(int argc, char** argv, const QString& name, int width, int height,
                                const std::function<void()>& withApplication = {}) {
  QTemporaryDir folder;
  QByteArray platform = "offscreen";
  if (width > 0) {
    QFile screens(folder.filePath("screens.json"));
    if (!screens.open(QIODevice::WriteOnly)) return 2;
    screens.write(QString(R"({"screens": [{"name": "%1", "x": 0, "y": 0, "width": %2,
                          "height": %3, "logicalDpi": 96, "dpr": 1}]})")
                      .arg(name)
                      .arg(width)
                      .arg(height)
                      .toUtf8());
    screens.close();
    platform += ":configfile=" + screens.fileName().toUtf8();
  }
  qputenv("QT_QPA_PLATFORM", platform);
  testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  // Qt's own words in the user's language, as the program has them (app/main.cpp).
  kansu::LoadQtTranslations(application);
  kansu::SetUpApplicationLook();
  if (withApplication) withApplication();
  return RUN_ALL_TESTS();
}

}  // namespace kansu::test
