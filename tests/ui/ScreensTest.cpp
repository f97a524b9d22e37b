// The zoom on the screen of this run (ScreenMain): every zoom asked for, remembered from before
// or stepped to, comes out as the largest step up to it at which the window with its table and
// graph fits the screen; it comes back at the next start; the window with every box ticked
// stays on the screen; the drawing is as crisp below 100 % as above, and the speed box's arrow
// grows with the rest.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <map>
#include <optional>

#include "OwnSettings.h"
#include "RunningForm.h"
#include "Scales.h"
#include "board/DeviceGeometry.h"

namespace kansu {
namespace {

using test::OwnSettings;
using test::RunningForm;
using test::RunsOf;

// The largest zoom each screen takes: the window with its table and graph is 1031 × 675
// pixels at 100 %, the offscreen platform frames it with 2 pixels all round, and its screens
// have no panels.
const std::map<QString, int> kLargestZoom = {
    {"1024x600", 75},    // 90 %: 928 × 608 and the frame
    {"1280x720", 100},   // 125 %: 1289 × 844
    {"1366x768", 100},   // 125 %: 1289 × 844
    {"1600x900", 125},   // 150 %: 1547 × 1013
    {"1920x1080", 150},  // 200 %: 2062 × 1350
    {"3840x2160", 300},
};

constexpr int kSteps[] = {75, 90, 100, 125, 150, 200, 250, 300};

int Largest() { return kLargestZoom.at(QString::fromLocal8Bit(qgetenv("KANSU_TEST_SCREEN"))); }

// The largest step at most `percent`, never below the smallest.
int StepAtMost(int percent) {
  int chosen = kSteps[0];
  for (const int step : kSteps) {
    if (step <= percent) chosen = step;
  }
  return chosen;
}

void ZoomIn(RunningForm& running) {
  QTest::keyClick(&running.View().Widget(), Qt::Key_Plus, Qt::ControlModifier);
}

// The window, every box in view, lies within the screen's free area.
void ExpectOnScreen(RunningForm& running, const char* when) {
  FormWidget& form = running.View().Widget();
  const QRect available = form.screen()->availableGeometry();
  EXPECT_TRUE(available.contains(form.frameGeometry()))
      << when << ": the window " << form.frameGeometry().width() << " × "
      << form.frameGeometry().height() << " at " << form.frameGeometry().x() << ", "
      << form.frameGeometry().y() << " on " << available.width() << " × " << available.height();
}

void TickTableAndGraph(RunningForm& running, bool ticked) {
  if (running.Form().Check3().Ticked() != ticked) running.Toggle(running.Form().Check3());
  if (running.Form().Check2().Ticked() != ticked) running.Toggle(running.Form().Check2());
}

// The widest row of pixels darker than the drop-down part's face, inside its frame: the top
// of the arrow, which points down, smoothed edges included.
int ArrowWidth(QComboBox* combo, double zoom) {
  const QImage shown = combo->grab().toImage();
  const int dropDown = static_cast<int>(11 * zoom);
  const int inset = 3;  // the frame, which keeps its width
  int widest = 0;
  for (int y = inset; y < shown.height() - inset; ++y) {
    int run = 0;
    for (int x = shown.width() - dropDown; x < shown.width() - inset; ++x) {
      run = qGray(shown.pixel(x, y)) < 232 ? run + 1 : 0;
      widest = std::max(widest, run);
    }
  }
  return widest;
}

TEST(Screens, TheZoomIsTheLargestStepUpToTheAskedOneThatFitsAndComesBack) {
  const int largest = Largest();
  const std::optional<int> asked[] = {std::nullopt, 50, 75, 90, 100, 110, 125, 150, 200, 250, 300};
  for (const std::optional<int>& ask : asked) {
    SCOPED_TRACE(ask ? QString("%1 % remembered").arg(*ask).toStdString() : "nothing remembered");
    OwnSettings settings;
    if (ask) settings.Remember(*ask);
    const int expected = StepAtMost(std::min(ask.value_or(100), largest));
    int chosen = 0;
    {
      RunningForm running;
      EXPECT_EQ(running.View().Zoom().Percent(), expected);
      EXPECT_EQ(running.View().Widget().Zoom(), expected / 100.0);
      TickTableAndGraph(running, true);
      ExpectOnScreen(running, "ticked at the start's zoom");
      TickTableAndGraph(running, false);
      // One step up where there is room; refused where there is none.
      ZoomIn(running);
      const auto next = std::find(std::begin(kSteps), std::end(kSteps), expected) + 1;
      const int stepped = next != std::end(kSteps) && *next <= largest ? *next : expected;
      EXPECT_EQ(running.View().Zoom().Percent(), stepped);
      // Moved to the screen's bottom right corner, the window still stays on the screen
      // when the boxes widen and lengthen it.
      const QRect available = running.View().Widget().screen()->availableGeometry();
      running.View().Widget().move(
          available.bottomRight() -
          QPoint(running.View().Widget().width(), running.View().Widget().height()));
      TickTableAndGraph(running, true);
      ExpectOnScreen(running, "ticked after a step up");
      chosen = running.View().Zoom().Percent();
    }
    RunningForm again;
    EXPECT_EQ(again.View().Zoom().Percent(), chosen) << "the next start";
  }
}

TEST(Screens, TheDrawingIsCrispAtEveryStepTheScreenTakes) {
  OwnSettings settings;
  RunningForm running;
  running.Toggle(running.Form().Check1());  // 方眼
  running.Toggle(running.Form().Check2());  // グラフ
  for (int i = 0; i < 8; ++i) {
    QTest::keyClick(&running.View().Widget(), Qt::Key_Minus, Qt::ControlModifier);
  }
  ASSERT_EQ(running.View().Zoom().Percent(), kSteps[0]);
  auto* combo = qobject_cast<QComboBox*>(running.WidgetOf(running.Form().Combo1()));
  for (const int step : kSteps) {
    if (step > Largest()) break;
    SCOPED_TRACE(step);
    ASSERT_EQ(running.View().Zoom().Percent(), step);
    running.Grab();  // painted as the screen shows it
    // The kept images are drawn at the zoom, their lines whole device pixels of one width.
    const Surface& board = running.Form().kokuban().Image();
    const DeviceScale device{board.Scale()};
    EXPECT_EQ(board.Scale(), step / 100.0);
    const auto rows =
        RunsOf(board.Image(), device.PixelCentre(22 + 9), PixelImage::ToPixel(0x000000), true);
    ASSERT_EQ(rows.size(), 5u);
    for (const auto& run : rows) EXPECT_EQ(run.length, device.Pen(1));
    EXPECT_EQ(running.Form().gamen().Image().Scale(), step / 100.0);
    // The speed box's arrow, 5 pixels wide at 100 %, grows with the zoom like the rest.
    EXPECT_NEAR(ArrowWidth(combo, step / 100.0), 5 * step / 100.0, 1);
    ZoomIn(running);
  }
}

}  // namespace
}  // namespace kansu
