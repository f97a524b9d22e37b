// Every press of a lesson key counts, however fast the presses come: ten presses in a row
// press the button ten times, at once, each running its handler.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "RunningForm.h"

namespace kansu {
namespace {

using test::RunningForm;

void TenPresses(RunningForm& running, Qt::Key key) {
  for (int i = 0; i < 10; ++i) QTest::keyClick(running.Window(), key, Qt::AltModifier);
}

TEST(LessonKeys, TenPressesInARowPressTheButtonTenTimes) {
  RunningForm running;
  Form1& form = running.Form();
  running.Compose({PieceKind::Square, PieceKind::None, PieceKind::None});
  const auto spyOn = [&](CommandButton& button) {
    return std::make_unique<QSignalSpy>(qobject_cast<QPushButton*>(running.WidgetOf(button)),
                                        &QPushButton::clicked);
  };

  // 出す ten times: 5 cm out, each step 0.5 cm (9 pixels).
  auto out = spyOn(form.susumu());
  TenPresses(running, Qt::Key_O);
  EXPECT_EQ(out->count(), 10);
  EXPECT_EQ(form.State().px, 310 - 10 * 9);
  EXPECT_EQ(form.Text1().Text(), " 5.0");
  // 戻す ten times: back at the start.
  auto back = spyOn(form.modoru());
  TenPresses(running, Qt::Key_M);
  EXPECT_EQ(back->count(), 10);
  EXPECT_EQ(form.State().px, 310);
  // 最初に ten times, from 2 cm out.
  for (int i = 0; i < 4; ++i) running.Click(form.susumu());
  auto restart = spyOn(form.Command2());
  TenPresses(running, Qt::Key_R);
  EXPECT_EQ(restart->count(), 10);
  EXPECT_EQ(form.State().px, 310);
  // 自動 ten times at speed 0: each runs to the end at once, each from the start screen.
  form.Combo1().SetText("0");
  auto automatic = spyOn(form.jidou());
  TenPresses(running, Qt::Key_A);
  EXPECT_EQ(automatic->count(), 10);
  EXPECT_EQ(form.State().px, 40);
  EXPECT_FALSE(form.RunInProgress());
  // ストップ ten times during a run at speed 20 (0.1 s after each step): the run stops.
  running.Click(form.Command1());  // 初期画面
  form.Combo1().SetText("20");
  auto stop = spyOn(form.tomeru());
  // The first step shows its distance and the pause after it begins: the presses are queued
  // from there, so that they come inside that pause, whatever the machine's speed.
  QObject::connect(
      qobject_cast<QLineEdit*>(running.WidgetOf(form.Text1())), &QLineEdit::textChanged,
      &running.View().Widget(),
      [&] {
        QTimer::singleShot(0, &running.View().Widget(), [&] { TenPresses(running, Qt::Key_P); });
      },
      Qt::SingleShotConnection);
  running.Click(form.jidou());  // returns when the run ends
  EXPECT_EQ(stop->count(), 10);
  EXPECT_FALSE(form.RunInProgress());
  EXPECT_GT(form.State().px, 40);
}

}  // namespace
}  // namespace kansu
