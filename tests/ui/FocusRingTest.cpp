// The focus ring shows where the keyboard is, for the pupil who uses it: none after the window
// is activated by a click, a drag or clicks, one after Tab, Shift+Tab or a lesson key.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <vector>

#include "RunningForm.h"

namespace kansu {
namespace {

using test::RunningForm;

// The ring's dark blue, drawn by the buttons, the check boxes on the window and the fields.
constexpr QRgb kRing = qRgb(0x00, 0x00, 0xC0);

bool ShowsRing(QWidget* widget) {
  const QImage shown = widget->grab().toImage();
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      if ((shown.pixel(x, y) | 0xFF000000u) == kRing) return true;
    }
  }
  return false;
}

// The controls that draw the dark ring.
std::vector<QWidget*> Ringable(RunningForm& running) {
  Form1& form = running.Form();
  std::vector<QWidget*> widgets;
  for (const Control* control : std::initializer_list<const Control*>{
           &form.Command2(), &form.Text1(), &form.Command1(), &form.Check1(), &form.Check3(),
           &form.jidou(), &form.modoru(), &form.susumu(), &form.Check2(), &form.Combo1(),
           &form.end(), &form.tomeru()}) {
    widgets.push_back(running.WidgetOf(*control));
  }
  return widgets;
}

void ExpectNoRing(RunningForm& running, const char* after) {
  for (QWidget* widget : Ringable(running)) {
    EXPECT_FALSE(ShowsRing(widget)) << after << ": " << widget->objectName().toStdString();
  }
}

void Activate(RunningForm& running) {
  running.View().Widget().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&running.View().Widget()));
}

TEST(FocusRing, NoneForThePointer) {
  RunningForm running;
  Form1& form = running.Form();
  // The window activated by a press on it.
  QTest::mousePress(running.Window(), Qt::LeftButton, {}, QPoint(5, 5));
  Activate(running);
  QTest::mouseRelease(running.Window(), Qt::LeftButton, {}, QPoint(5, 5));
  ExpectNoRing(running, "the start");
  running.Compose({PieceKind::Triangle, PieceKind::None, PieceKind::Square});
  ExpectNoRing(running, "a drag");
  running.Click(form.susumu());
  running.Toggle(form.Check1());
  QWidget* readOut = running.WidgetOf(form.Text1());
  QTest::mouseClick(readOut, Qt::LeftButton, {}, readOut->rect().center());
  ASSERT_EQ(QApplication::focusWidget(), readOut);
  ExpectNoRing(running, "clicks");
  // A lesson key: the keyboard is in use, and the focus shows where it is.
  QTest::keyClick(running.Window(), Qt::Key_O, Qt::AltModifier);
  EXPECT_EQ(QApplication::focusWidget(), readOut);
  EXPECT_TRUE(ShowsRing(readOut));
}

TEST(FocusRing, TabAndShiftTabShowIt) {
  RunningForm running;
  Form1& form = running.Form();
  Activate(running);
  ExpectNoRing(running, "the start");
  // The first Tab goes to the first control, 最初に.
  QTest::keyClick(running.Window(), Qt::Key_Tab);
  QWidget* first = running.WidgetOf(form.Command2());
  ASSERT_EQ(QApplication::focusWidget(), first);
  EXPECT_TRUE(ShowsRing(first));
  QTest::keyClick(running.Window(), Qt::Key_Tab);  // the board
  QTest::keyClick(running.Window(), Qt::Key_Tab);  // the read-out
  QWidget* readOut = running.WidgetOf(form.Text1());
  ASSERT_EQ(QApplication::focusWidget(), readOut);
  EXPECT_TRUE(ShowsRing(readOut));
  EXPECT_FALSE(ShowsRing(first));
  QTest::keyClick(running.Window(), Qt::Key_Backtab);
  QTest::keyClick(running.Window(), Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), first);
  EXPECT_TRUE(ShowsRing(first));
  EXPECT_FALSE(ShowsRing(readOut));
}

}  // namespace
}  // namespace kansu
