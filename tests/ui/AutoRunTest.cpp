#include <gtest/gtest.h>

#include <QProcess>
#include <QTest>
#include <QTimer>
#include <array>
#include <string>

#include "Ink.h"
#include "RunningForm.h"

namespace kansu {
namespace {

using test::RunningForm;
using K = PieceKind;

// The buttons as they are between runs, or during one.
void ExpectRunButtons(Form1& form, bool running, const std::string& when) {
  EXPECT_EQ(form.susumu().Enabled(), !running) << when;
  EXPECT_EQ(form.modoru().Enabled(), !running) << when;
  EXPECT_EQ(form.Command1().Enabled(), !running) << when;
  EXPECT_EQ(form.jidou().Enabled(), !running) << when;
  EXPECT_EQ(form.tomeru().Enabled(), running) << when;
  EXPECT_TRUE(form.Command2().Enabled()) << when;
  EXPECT_TRUE(form.end().Enabled()) << when;
}

TEST(AutoRun, RunsToTheEndAndRestoresTheButtons) {
  for (const char* speed : {"  0", " 10"}) {
    RunningForm running;
    Form1& form = running.Form();
    running.Compose({K::Square, K::None, K::Triangle});
    running.TypeInto(form.Combo1(), speed);
    bool checkedDuringRun = false;
    QTimer::singleShot(20, [&] {
      if (!form.RunInProgress()) return;
      ExpectRunButtons(form, true, std::string("during the run at ") + speed);
      checkedDuringRun = true;
    });
    running.Click(form.jidou());
    EXPECT_EQ(form.State().px, 40) << speed;
    EXPECT_EQ(form.Text1().Text(), " 15.0") << speed;
    EXPECT_EQ(form.State().stopFlag, 0) << speed;
    EXPECT_EQ(form.State().area[30].Cm2(), 37.5) << speed;
    ExpectRunButtons(form, false, std::string("after the run at ") + speed);
    // At speed 0 no event is serviced during the run; at 10 the check ran inside a pause.
    QTest::qWait(30);
    EXPECT_EQ(checkedDuringRun, std::string(speed) == " 10") << speed;
  }
}

TEST(AutoRun, StopEndsTheRunAfterThePauseItCameIn) {
  RunningForm running;
  Form1& form = running.Form();
  running.TypeInto(form.Combo1(), " 10");
  double pxAtStop = 0;
  QTimer::singleShot(120, [&] {
    running.Click(form.tomeru());
    pxAtStop = form.State().px;
    EXPECT_EQ(form.State().stopFlag, 1);
    EXPECT_TRUE(form.jidou().Enabled()) << "enabled again at once";
  });
  running.Click(form.jidou());
  EXPECT_LT(pxAtStop, 310);
  EXPECT_GT(pxAtStop, 40);
  EXPECT_EQ(form.State().px, pxAtStop) << "no further step";
  EXPECT_EQ(form.State().stopFlag, 0);
  ExpectRunButtons(form, false, "after the stop");
}

TEST(AutoRun, StartAgainDuringARunGoesOnFromTheStartAndStaysStoppable) {
  RunningForm running;
  Form1& form = running.Form();
  running.Compose({K::HalfRect, K::None, K::None});
  running.TypeInto(form.Combo1(), " 10");
  bool clicked = false;
  QTimer::singleShot(150, [&] {
    running.Click(form.Command2());
    clicked = true;
    EXPECT_EQ(form.State().px, 310);
    ExpectRunButtons(form, true, "right after 最初に");
  });
  running.Click(form.jidou());
  EXPECT_TRUE(clicked);
  EXPECT_EQ(form.State().px, 40);
  ExpectRunButtons(form, false, "after the run");
}

TEST(AutoRun, AutoAgainAfterStopWithdrawsTheStop) {
  RunningForm running;
  Form1& form = running.Form();
  running.TypeInto(form.Combo1(), " 10");
  QTimer::singleShot(120, [&] {
    running.Click(form.tomeru());
    running.Click(form.jidou());  // nested, in the same pause
    EXPECT_EQ(form.State().stopFlag, 0);
    ExpectRunButtons(form, true, "after 自動 again");
  });
  bool checkedLater = false;
  QTimer::singleShot(400, [&] {
    ExpectRunButtons(form, true, "the run goes on");
    checkedLater = true;
  });
  running.Click(form.jidou());
  EXPECT_TRUE(checkedLater);
  EXPECT_EQ(form.State().px, 40);
  ExpectRunButtons(form, false, "after the run");
}

TEST(AutoRun, FromTheEndTheInitialScreenComesFirst) {
  RunningForm running;
  Form1& form = running.Form();
  running.Compose({K::Square, K::Square, K::Square});
  running.TypeInto(form.Combo1(), "0");
  for (int k = 0; k < 30; ++k) running.Click(form.susumu());
  running.Click(form.jidou());
  EXPECT_EQ(form.State().cells, (std::array<PieceKind, 3>{}));
  EXPECT_EQ(form.State().px, 40);
  EXPECT_EQ(form.State().area[30].Fortieths(), 0);
}

// At speed 0 the run takes no pause, so the second click of a double click waits for the end
// of the run and then, P being at its end, brings back the initial screen first.
TEST(AutoRun, ADoubleClickAtSpeedZeroRunsToTheEndAndThenEmptiesTheCells) {
  RunningForm running;
  Form1& form = running.Form();
  running.Compose({K::Square, K::Square, K::Square});
  running.TypeInto(form.Combo1(), "  0");
  // Through the window, as the platform delivers them: both clicks are queued at once.
  QWidget* button = running.WidgetOf(form.jidou());
  QTest::mouseDClick(running.Window(), Qt::LeftButton, {},
                     button->mapTo(&running.View().Widget(), button->rect().center()));
  EXPECT_EQ(form.State().cells, (std::array<PieceKind, 3>{}));
  EXPECT_EQ(form.State().px, 40);
  ExpectRunButtons(form, false, "after both runs");
}

TEST(AutoRun, FromPartWayItGoesOnToTheEnd) {
  RunningForm running;
  Form1& form = running.Form();
  running.Compose({K::Triangle, K::None, K::None});
  running.TypeInto(form.Combo1(), "abc");  // no pause at all
  for (int k = 0; k < 7; ++k) running.Click(form.susumu());
  running.Click(form.jidou());
  EXPECT_EQ(form.State().px, 40);
  EXPECT_EQ(form.State().cells[0], K::Triangle);
}

TEST(AutoRun, ChecksAndTheReadOutWorkDuringAPause) {
  RunningForm running;
  Form1& form = running.Form();
  running.TypeInto(form.Combo1(), " 10");
  QTimer::singleShot(100, [&] {
    running.Toggle(form.Check3());
    running.Toggle(form.Check2());
    running.Toggle(form.Check1());
    running.TypeInto(form.Combo1(), "  0");  // the rest of the run without pauses
  });
  running.Click(form.jidou());
  EXPECT_EQ(form.form().Height(), 10700);
  EXPECT_EQ(form.form().Width(), 15700);
  EXPECT_EQ(form.State().px, 40);
  EXPECT_GT(test::PixelsOf(form.gamen().Image(), 0xFF0000), 100);  // the curve
}

// "終了" or closing the window inside the run's pause ends the program there, with code 0.
TEST(AutoRun, EndingInsideAPauseEndsTheProgramAtOnce) {
  for (const char* how : {"end", "close"}) {
    QProcess probe;
    probe.start(KANSU_END_PROBE, {QString(how)});
    ASSERT_TRUE(probe.waitForFinished(60000)) << how;
    const std::string output = probe.readAllStandardOutput().toStdString();
    const std::string errors = probe.readAllStandardError().toStdString();
    EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit) << how << errors;
    EXPECT_EQ(probe.exitCode(), 0) << how << errors;
    // One step was made before the pause, and no step after it.
    EXPECT_NE(output.find("px 301"), std::string::npos) << how << output;
    EXPECT_EQ(errors.find("Sanitizer"), std::string::npos) << errors;
  }
}

}  // namespace
}  // namespace kansu
