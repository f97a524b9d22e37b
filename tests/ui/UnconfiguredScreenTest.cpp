// Rendering without a display (a screenshot, a check of the window from outside): Qt's
// offscreen platform with no screens configured makes up a small screen of its own, which
// nobody looks at. The window keeps the zoom it is asked for there, as on a large screen.
#include <gtest/gtest.h>

#include <QScreen>
#include <QTest>

#include "OwnSettings.h"
#include "RunningForm.h"

namespace kansu {
namespace {

using test::OwnSettings;
using test::RunningForm;

TEST(UnconfiguredScreen, TheWindowKeepsTheZoomAskedForAndItsPlace) {
  OwnSettings settings;
  {
    RunningForm running;
    FormWidget& form = running.View().Widget();
    ASSERT_TRUE(form.screen()->name().isEmpty()) << "not the platform's own screen";
    EXPECT_EQ(running.View().Zoom().Percent(), 100);
    const QPoint place = form.pos();
    running.Toggle(running.Form().Check3());  // 表
    running.Toggle(running.Form().Check2());  // グラフ
    EXPECT_EQ(form.size(), QSize(1031, 675)) << "the window at 100 %, every box in view";
    EXPECT_EQ(form.pos(), place);
    QTest::keyClick(&form, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(running.View().Zoom().Percent(), 125);
  }
  RunningForm again;
  EXPECT_EQ(again.View().Zoom().Percent(), 125) << "the next start";
}

}  // namespace
}  // namespace kansu
