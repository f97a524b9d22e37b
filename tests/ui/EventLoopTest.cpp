/*
 * Checks how the running form's event loop and buttons deliver clicks: nested inside a pause, held
 * back by a pause of zero or less, and dropped while a button is disabled.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTimer>
#include <string>
#include <vector>

#include "RunningForm.h"

namespace kansu {
namespace {

using test::RunningForm;

TEST(EventLoop, AClickDuringAPauseRunsNestedAndThePauseThenCompletes) {
  RunningForm running;
  Form1& form = running.Form();
  std::vector<std::string> steps;
  form.Command1().OnClick([&] {
    steps.push_back("pause");
    const bool goOn = running.Loop().Pause(300);
    steps.push_back(goOn ? "resumed" : "ended");
  });
  form.Command2().OnClick([&] { steps.push_back("nested click"); });
  auto* nested = qobject_cast<QPushButton*>(running.WidgetOf(form.Command2()));
  // Due 50 ms into the 300 ms pause, so it can only fire from inside Pause, while the first
  // handler is still on the stack.
  QTimer::singleShot(50, nested, [nested] { nested->click(); });

  qobject_cast<QPushButton*>(running.WidgetOf(form.Command1()))->click();
  EXPECT_EQ(steps, (std::vector<std::string>{"pause", "nested click", "resumed"}));
}

TEST(EventLoop, APauseOfNothingRunsNoEvent) {
  RunningForm running;
  bool ran = false;
  // Ready at once, so any event processing in the two pauses would set the flag; DoEvents then
  // runs it.
  QTimer::singleShot(0, [&] { ran = true; });
  EXPECT_TRUE(running.Loop().Pause(0));
  EXPECT_TRUE(running.Loop().Pause(-5));
  EXPECT_FALSE(ran);
  EXPECT_TRUE(running.Loop().DoEvents());
  EXPECT_TRUE(ran);
}

TEST(EventLoop, ADisabledButtonDeliversNoClick) {
  RunningForm running;
  Form1& form = running.Form();
  int clicks = 0;
  form.susumu().OnClick([&] { ++clicks; });
  form.susumu().SetEnabled(false);
  auto* widget = qobject_cast<QPushButton*>(running.WidgetOf(form.susumu()));
  EXPECT_FALSE(widget->isEnabled());
  widget->click();
  // Both routes are tried, the Qt widget and the form's own Click, as either could bypass the
  // disabled state.
  form.susumu().Click();
  EXPECT_EQ(clicks, 0);
  form.susumu().SetEnabled(true);
  widget->click();
  // Exactly one: the clicks made while disabled were not saved up.
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace kansu
