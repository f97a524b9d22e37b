#include <gtest/gtest.h>

#include <QProcess>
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
  QTimer::singleShot(50, nested, [nested] { nested->click(); });

  qobject_cast<QPushButton*>(running.WidgetOf(form.Command1()))->click();
  EXPECT_EQ(steps, (std::vector<std::string>{"pause", "nested click", "resumed"}));
}

TEST(EventLoop, APauseOfNothingRunsNoEvent) {
  RunningForm running;
  bool ran = false;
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
  form.susumu().Click();
  EXPECT_EQ(clicks, 0);
  form.susumu().SetEnabled(true);
  widget->click();
  EXPECT_EQ(clicks, 1);
}

// The end of the program from inside a pause, run as a child process (see EndProbe.cpp).
struct EndCase {
  const char* how;
};

TEST(EventLoop, EndingInsideAPauseEndsTheProgramAtOnceWithCodeZero) {
  for (const char* how : {"end", "close"}) {
    QProcess probe;
    probe.start(KANSU_END_PROBE, {QString(how)});
    ASSERT_TRUE(probe.waitForFinished(30000)) << how;
    const std::string output = probe.readAllStandardOutput().toStdString();
    const std::string errors = probe.readAllStandardError().toStdString();
    EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit) << how << errors;
    EXPECT_EQ(probe.exitCode(), 0) << how << errors;
    EXPECT_NE(output.find("pausing"), std::string::npos) << how;
    EXPECT_EQ(output.find("resumed"), std::string::npos) << how;
    EXPECT_EQ(errors.find("Sanitizer"), std::string::npos) << errors;
  }
}

}  // namespace
}  // namespace kansu
