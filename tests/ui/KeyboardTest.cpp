// The window used from the keyboard alone: the figure composed on the board, and the lesson's
// buttons pressed by their keys from wherever the focus is.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTimer>
#include <QTest>
#include <array>
#include <vector>

#include "RunningForm.h"
#include "WaitFor.h"

namespace kansu {
namespace {

using test::RunningForm;
using K = PieceKind;
using Cells = std::array<PieceKind, 3>;

// Gives the board the focus the way a pupil does: Tab from the button before it.
void TabToBoard(RunningForm& running) {
  running.View().Widget().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&running.View().Widget()));
  running.WidgetOf(running.Form().Command2())->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(running.Window(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), running.WidgetOf(running.Form().kokuban()));
}

void Press(RunningForm& running, const std::vector<Qt::Key>& keys) {
  for (Qt::Key key : keys) QTest::keyClick(running.Window(), key);
}

struct Drag {
  QPointF from, to;
};

// Each kind of outcome, from the keys and from the pointer: both must leave the same state,
// the same read-out and the same kept images.
TEST(Keyboard, EveryKeyOutcomeIsThatOfTheSameDrag) {
  const struct {
    const char* what;
    Cells before;
    int stepsOut;  // "出す" pressed before the keys
    std::vector<Qt::Key> keys;
    std::vector<Drag> drags;  // the same with the pointer; none: nothing happens
    Cells after;
  } rows[] = {
      {"the square from the palette into the middle cell",
       {},
       0,
       {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Space, Qt::Key_Down, Qt::Key_Left,
        Qt::Key_Return},
       {{{545, 55}, {355 + 90, 225}}},
       {K::None, K::Square, K::None}},
      {"a cell's piece copied into another cell",
       {K::Triangle, K::None, K::None},
       2,
       {Qt::Key_Down, Qt::Key_Space, Qt::Key_Right, Qt::Key_Right, Qt::Key_Space},
       {{{355, 225}, {535, 225}}},
       {K::Triangle, K::None, K::Triangle}},
      {"a cell's piece taken back to the band",
       {K::None, K::HalfRect, K::Square},
       3,
       {Qt::Key_Down, Qt::Key_Right, Qt::Key_Enter, Qt::Key_Up, Qt::Key_Enter},
       {{{445, 225}, {445, 50}}},
       {K::None, K::None, K::Square}},
      {"Delete empties the selected cell",
       {K::QuarterCircle, K::None, K::Triangle},
       4,
       {Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Delete},
       {{{535, 225}, {535, 50}}},
       {K::QuarterCircle, K::None, K::None}},
      {"a palette piece picked and put down again: P back at its start, no cell changed",
       {K::Square, K::None, K::None},
       2,
       {Qt::Key_Right, Qt::Key_Space, Qt::Key_Space},
       {{{345, 55}, {345, 55}}},
       {K::Square, K::None, K::None}},
      {"Esc cancels: the outline goes home, nothing changes",
       {K::Square, K::None, K::None},
       2,
       {Qt::Key_Space, Qt::Key_Down, Qt::Key_Right, Qt::Key_Escape},
       {{{245, 55}, {445, 140}}},
       {K::Square, K::None, K::None}},
      {"Space and Delete on an empty cell do nothing",
       {K::None, K::Square, K::None},
       1,
       {Qt::Key_Down, Qt::Key_Space, Qt::Key_Delete, Qt::Key_Space},
       {},
       {K::None, K::Square, K::None}},
  };
  for (const auto& row : rows) {
    RunningForm byKeys;
    RunningForm byPointer;
    for (RunningForm* running : {&byKeys, &byPointer}) {
      running->Compose(row.before);
      for (int i = 0; i < row.stepsOut; ++i) running->Click(running->Form().susumu());
    }
    TabToBoard(byKeys);
    Press(byKeys, row.keys);
    for (const Drag& drag : row.drags) byPointer.Drag(drag.from, drag.to);

    Form1& keys = byKeys.Form();
    Form1& pointer = byPointer.Form();
    EXPECT_EQ(keys.State().cells, row.after) << row.what;
    EXPECT_EQ(pointer.State().cells, row.after) << row.what;
    EXPECT_EQ(keys.State().px, pointer.State().px) << row.what;
    EXPECT_EQ(keys.State().dragKind, K::None) << row.what;
    EXPECT_EQ(keys.Text1().Text(), pointer.Text1().Text()) << row.what;
    EXPECT_EQ(keys.Line6(0).X1(), 500) << row.what;  // the outlines are home
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(keys.Label8(i).Visible()) << row.what;
    EXPECT_TRUE(byKeys.KeptImages() == byPointer.KeptImages()) << row.what;
  }
}

TEST(Keyboard, TheFocusMarkIsOverTheBoardNotInItsImage) {
  RunningForm running;
  const std::vector<std::uint32_t> before = running.KeptImages();
  const QImage unfocused = running.Grab();
  TabToBoard(running);
  Press(running, {Qt::Key_Right, Qt::Key_Space, Qt::Key_Down});
  // The mark shows round the cell the triangle is carried to, on the screen only.
  EXPECT_EQ(running.Form().kokuban().FocusMark()->left, 310);
  EXPECT_NE(running.Grab(), unfocused);
  EXPECT_EQ(running.BoardPixel(310 - 2, 225), qRgb(0xFF, 0xFF, 0xFF));  // white inside
  EXPECT_EQ(running.BoardPixel(310 - 5, 225), qRgb(0, 0, 0));           // black outside
  EXPECT_TRUE(running.KeptImages() == before);
}

TEST(Keyboard, LessonButtonsAnswerToTheirKeysWherever) {
  RunningForm running;
  Form1& form = running.Form();
  running.View().Widget().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&running.View().Widget()));
  auto* readOut = qobject_cast<QLineEdit*>(running.WidgetOf(form.Text1()));
  readOut->setFocus(Qt::OtherFocusReason);

  // Typing in the read-out types: digits, a point, a minus sign, Backspace, the arrows.
  readOut->selectAll();
  QTest::keyClicks(readOut, "-12.5");
  QTest::keyClick(readOut, Qt::Key_Backspace);
  QTest::keyClick(readOut, Qt::Key_Left);
  QTest::keyClick(readOut, Qt::Key_Right);
  EXPECT_EQ(readOut->text(), "-12.");
  EXPECT_EQ(form.State().px, 310);

  // The keys work from the text box, and leave the focus in it.
  QTest::keyClick(running.Window(), Qt::Key_O, Qt::AltModifier);
  ASSERT_TRUE(WAIT_FOR(form.State().px == 301));
  QTest::keyClick(running.Window(), Qt::Key_O, Qt::AltModifier);
  ASSERT_TRUE(WAIT_FOR(form.State().px == 292));
  QTest::keyClick(running.Window(), Qt::Key_M, Qt::AltModifier);
  ASSERT_TRUE(WAIT_FOR(form.State().px == 301));
  QTest::keyClick(running.Window(), Qt::Key_R, Qt::AltModifier);
  ASSERT_TRUE(WAIT_FOR(form.State().px == 310));
  EXPECT_EQ(QApplication::focusWidget(), readOut);

  // 自動 and ストップ, from the board. The run takes a quarter of a second a step at " 50";
  // once P has left its start, Alt+P is pressed inside the run, as a pupil presses it, and
  // the run stops at the end of that pause.
  running.Paste(form.Combo1(), " 50");
  TabToBoard(running);
  bool stopPressedDuringRun = false;
  double pxAtStop = 0;
  QTimer watch;
  watch.setInterval(5);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (!form.RunInProgress() || form.State().px == 310) return;
    watch.stop();
    stopPressedDuringRun = true;
    pxAtStop = form.State().px;
    QTest::keyClick(running.Window(), Qt::Key_P, Qt::AltModifier);
  });
  watch.start();
  QTest::keyClick(running.Window(), Qt::Key_A, Qt::AltModifier);
  ASSERT_TRUE(WAIT_FOR(stopPressedDuringRun));
  ASSERT_TRUE(WAIT_FOR(!form.RunInProgress()));
  // It stopped after the pause of the step Alt+P came in, well before P's end.
  EXPECT_EQ(form.State().px, pxAtStop);
  EXPECT_LT(form.State().px, 310);
  EXPECT_GT(form.State().px, 40);
  // Each tooltip says the key.
  EXPECT_EQ(running.WidgetOf(form.jidou())->toolTip(), "自動（Alt+A）");
  EXPECT_EQ(running.WidgetOf(form.susumu())->toolTip(), "出す（Alt+O）");
}

}  // namespace
}  // namespace kansu
