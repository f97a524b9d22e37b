// The tests of the window run with a real QApplication on the offscreen platform, given a
// 1920 × 1080 screen: the window at 100 %, with its table and graph, fits it (a smaller
// screen would take the window down to 75 %).
#include "OffscreenMain.h"

int main(int argc, char** argv) {
  return kansu::test::RunOnOffscreenScreen(argc, argv, "desktop", 1920, 1080);
}
