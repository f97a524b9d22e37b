// Work the window defers until its first frame: never before that frame is painted, exactly
// once however often the window paints again.
#include <gtest/gtest.h>

#include <QPaintEvent>
#include <QPainter>
#include <QTest>
#include <QWidget>

#include "WaitFor.h"
#include "app/AfterFirstPaint.h"

namespace kansu {
namespace {

class CountingWidget : public QWidget {
 public:
  int paints = 0;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter(this).fillRect(rect(), Qt::white);
    ++paints;
  }
};

TEST(AfterFirstPaint, RunsOnceAfterTheFirstFrameAndNotBefore) {
  CountingWidget window;
  window.resize(120, 80);
  int runs = 0;
  int paintsBeforeRun = -1;
  AfterFirstPaint(window, [&] {
    ++runs;
    paintsBeforeRun = window.paints;
  });
  QCoreApplication::processEvents();
  EXPECT_EQ(runs, 0) << "ran before the window was shown";

  window.show();
  ASSERT_TRUE(WAIT_FOR(runs == 1));
  EXPECT_GE(paintsBeforeRun, 1);

  // Later frames do not run it again.
  for (int frame = 0; frame < 3; ++frame) {
    const int paints = window.paints;
    window.update();
    ASSERT_TRUE(WAIT_FOR(window.paints > paints));
  }
  QCoreApplication::processEvents();
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace kansu
