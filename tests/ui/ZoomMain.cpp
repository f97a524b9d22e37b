// The window's tests at a screen's pixel ratio and with the zoom: a real QApplication on the
// offscreen platform, given a 5120 × 2880 screen (a large projector's, so that the zoom has room at
// every ratio), with QT_SCALE_FACTOR as the test sets it. The zoom is remembered in a settings
// folder of the test's own, never in the user's.
#include <QTemporaryDir>

#include "OffscreenMain.h"

int main(int argc, char** argv) {
  QTemporaryDir settings;
  qputenv("XDG_CONFIG_HOME", settings.filePath("settings").toLocal8Bit());
  return kansu::test::RunOnOffscreenScreen(argc, argv, "projector", 5120, 2880, [] {
    QCoreApplication::setOrganizationName("kansu-tests");
    QCoreApplication::setApplicationName("kansu-zoom-tests");
  });
}
