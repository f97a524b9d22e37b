// The window's tests on one screen size: a real QApplication on the offscreen platform, given
// the screen KANSU_TEST_SCREEN names ("1366x768"), as the test sets it for each run, or with
// "unconfigured" the platform's own made-up screen.
#include "OffscreenMain.h"

int main(int argc, char** argv) {
  const QByteArray screen = qgetenv("KANSU_TEST_SCREEN");
  if (screen == "unconfigured") return kansu::test::RunOnOffscreenScreen(argc, argv, {}, 0, 0);
  const QList<QByteArray> size = screen.split('x');
  if (size.size() != 2) return 2;
  return kansu::test::RunOnOffscreenScreen(argc, argv, "screen", size[0].toInt(), size[1].toInt());
}
