// A screen reader's actions do what a click does: "Toggle" on each check box and "Press" on
// each button, through Qt's accessibility as AT-SPI calls them, leave the window exactly as the
// same click with the mouse does, once the event loop has delivered them as it delivers the
// mouse's; the call itself returns at once, also for a press that starts the automatic run.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <array>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "RunningForm.h"
#include "WaitFor.h"
#include "model/BoardGeometry.h"

namespace kansu {
namespace {

using test::RunningForm;

// What a click can change: the pictures, the window's size, the ticks, the red bar, P and
// the read-out.
struct Outcome {
  std::vector<std::uint32_t> images;
  QSize size;
  std::array<bool, 4> ticks;
  std::array<double, 4> redBar;
  double px;
  std::string readOut;
  bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& outcome, std::ostream* out) {
  std::size_t pictures = 0;
  for (const std::uint32_t pixel : outcome.images) pictures = pictures * 31 + pixel;
  *out << "pictures " << pictures << ", window " << outcome.size.width() << " × "
       << outcome.size.height() << ", ticks " << outcome.ticks[0] << outcome.ticks[1]
       << outcome.ticks[2] << outcome.ticks[3] << ", red bar to " << outcome.redBar[2] << ", P at "
       << outcome.px << ", read-out \"" << outcome.readOut << "\"";
}

Outcome OutcomeOf(RunningForm& running) {
  Form1& form = running.Form();
  const LineControl& bar = form.RedBar();
  return {running.KeptImages(),
          running.View().Widget().size(),
          {form.Check1().Ticked(), form.Check2().Ticked(), form.Check3().Ticked(),
           form.Check4().Ticked()},
          {bar.X1(), bar.Y1(), bar.X2(), bar.Y2()},
          form.State().px,
          form.Text1().Text()};
}

QAccessibleActionInterface* Actions(RunningForm& running, const Control& control) {
  QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(running.WidgetOf(control));
  return reader ? reader->actionInterface() : nullptr;
}

// What the event loop does next with an action posted to it.
void DeliverPosted() { QCoreApplication::sendPostedEvents(); }

TEST(AssistiveActions, ToggleOnEachCheckBoxIsAClick) {
  const struct {
    const char* name;
    CheckBox& (Form1::*box)();
    // What the box's handler does, seen in the outcome before and after.
    std::function<bool(const Outcome&, const Outcome&)> handled;
  } rows[] = {
      {"方眼", &Form1::Check1,
       [](const Outcome& was, const Outcome& now) { return now.images != was.images; }},
      {"グラフ", &Form1::Check2,
       [](const Outcome& was, const Outcome& now) { return now.size.width() > was.size.width(); }},
      {"表", &Form1::Check3,
       [](const Outcome& was, const Outcome& now) {
         return now.size.height() > was.size.height();
       }},
      {"BP の長さの表示", &Form1::Check4,
       [](const Outcome& was, const Outcome& now) { return now.redBar != was.redBar; }},
  };
  RunningForm byMouse;
  RunningForm byReader;
  // P one step out, so that the red bar shows where it is.
  byMouse.Click(byMouse.Form().susumu());
  byReader.Click(byReader.Form().susumu());
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    for (int turn = 0; turn < 2; ++turn) {  // ticked or unticked, then back
      const Outcome before = OutcomeOf(byReader);
      ASSERT_EQ(OutcomeOf(byMouse), before);
      byMouse.Toggle((byMouse.Form().*row.box)());
      QAccessibleActionInterface* actions = Actions(byReader, (byReader.Form().*row.box)());
      ASSERT_NE(actions, nullptr);
      ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
      actions->doAction(QAccessibleActionInterface::toggleAction());
      DeliverPosted();
      const Outcome after = OutcomeOf(byReader);
      EXPECT_EQ(after, OutcomeOf(byMouse));
      EXPECT_NE(after.ticks, before.ticks);
      if (turn == 0 || row.box != &Form1::Check1) {
        EXPECT_TRUE(turn == 0 ? row.handled(before, after) : row.handled(after, before));
      }
    }
  }
}

TEST(AssistiveActions, PressOnEachButtonIsAClick) {
  RunningForm byMouse;
  RunningForm byReader;
  byMouse.Compose({PieceKind::Triangle, PieceKind::Square, PieceKind::None});
  byReader.Compose({PieceKind::Triangle, PieceKind::Square, PieceKind::None});
  byMouse.Form().Combo1().SetText("0");
  byReader.Form().Combo1().SetText("0");
  CommandButton& (Form1::*const presses[])() = {&Form1::susumu,   &Form1::susumu, &Form1::modoru,
                                                &Form1::Command2, &Form1::susumu, &Form1::jidou,
                                                &Form1::Command1, &Form1::tomeru};
  for (CommandButton& (Form1::*const button)() : presses) {
    CommandButton& mouseButton = (byMouse.Form().*button)();
    SCOPED_TRACE(mouseButton.Name());
    byMouse.Click(mouseButton);
    QAccessibleActionInterface* actions = Actions(byReader, (byReader.Form().*button)());
    ASSERT_NE(actions, nullptr);
    // A disabled button offers nothing to press.
    EXPECT_EQ(actions->actionNames().contains(QAccessibleActionInterface::pressAction()),
              mouseButton.Enabled());
    actions->doAction(QAccessibleActionInterface::pressAction());
    DeliverPosted();
    EXPECT_EQ(OutcomeOf(byReader), OutcomeOf(byMouse));
  }
  // 終了 would end the tests' own event loops: it offers its press, which is the same click.
  EXPECT_TRUE(Actions(byReader, byReader.Form().end())
                  ->actionNames()
                  .contains(QAccessibleActionInterface::pressAction()));
}

// A reader's press on 自　動 returns before the run has made a step, as a click of the mouse
// does, and the run goes on from the event loop; while it runs, ストップ pressed the same way
// ends it. (Run inside the press, the run would hold the reader's call for its whole length,
// 7.5 s at speed 50, and every call the reader made meanwhile would wait behind it.)
TEST(AssistiveActions, PressOnAutoReturnsAtOnceAndStopReachesTheRun) {
  RunningForm running;
  Form1& form = running.Form();
  running.TypeInto(form.Combo1(), " 10");  // 50 ms after each of the 30 steps
  Actions(running, form.jidou())->doAction(QAccessibleActionInterface::pressAction());
  ASSERT_EQ(form.State().px, kStartPx) << "the press returned only after the run";
  ASSERT_FALSE(form.RunInProgress());

  // The run's pauses deliver events: once P has made two steps, ストップ is pressed.
  double pxAtStop = 0;
  QTimer during;
  QObject::connect(&during, &QTimer::timeout, [&] {
    if (pxAtStop != 0 || !form.RunInProgress()) return;
    if (form.State().px > kStartPx - 2 * kStepPixels) return;
    QAccessibleActionInterface* stop = Actions(running, form.tomeru());
    EXPECT_TRUE(stop->actionNames().contains(QAccessibleActionInterface::pressAction()));
    stop->doAction(QAccessibleActionInterface::pressAction());
    pxAtStop = form.State().px;
  });
  during.start(1);
  ASSERT_TRUE(WAIT_FOR(pxAtStop != 0 && !form.RunInProgress()));
  // Stopped when the pause that the press came in ended, or the one after it.
  EXPECT_GE(form.State().px, pxAtStop - kStepPixels);
  EXPECT_GT(form.State().px, kEndPx);
  EXPECT_TRUE(form.jidou().Enabled());
  EXPECT_FALSE(form.tomeru().Enabled());
}

}  // namespace
}  // namespace kansu
