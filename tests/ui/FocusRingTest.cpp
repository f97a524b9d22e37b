// The focus ring shows where the keyboard is, for the pupil who uses it: none after the window
// is activated by a click, a drag or clicks, one after Tab, Shift+Tab or a lesson key. A click
// on a button or a check box gives it the focus, without the ring.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

#include "RunningForm.h"
#include "model/BoardGeometry.h"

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

// Tab until `widget` has the focus, as a pupil would.
void TabTo(RunningForm& running, QWidget* widget) {
  for (int tabs = 0; tabs < 20 && QApplication::focusWidget() != widget; ++tabs) {
    QTest::keyClick(running.Window(), Qt::Key_Tab);
  }
  ASSERT_EQ(QApplication::focusWidget(), widget);
}

TEST(FocusRing, AClickGivesTheFocusSoThatSpacePressesWhatWasClicked) {
  const struct {
    const char* clicked;
    std::function<void(RunningForm&)> click;
    const Control& (*control)(Form1&);
    // What Space then did, read from the window.
    std::function<bool(Form1&)> spacePressedIt;
  } rows[] = {
      {"戻す", [](RunningForm& r) { r.Click(r.Form().modoru()); },
       [](Form1& f) -> const Control& { return f.modoru(); },
       [](Form1& f) { return f.State().px == kStartPx; }},
      {"方眼", [](RunningForm& r) { r.Toggle(r.Form().Check1()); },
       [](Form1& f) -> const Control& { return f.Check1(); },
       [](Form1& f) { return !f.Check1().Ticked(); }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.clicked);
    RunningForm running;
    Form1& form = running.Form();
    Activate(running);
    QWidget* out = running.WidgetOf(form.susumu());
    TabTo(running, out);
    QTest::keyClick(running.Window(), Qt::Key_Space);  // 出す: P one step out
    ASSERT_EQ(form.State().px, kStartPx - kStepPixels);
    ASSERT_TRUE(ShowsRing(out));

    row.click(running);
    QWidget* clicked = running.WidgetOf(row.control(form));
    EXPECT_EQ(QApplication::focusWidget(), clicked);
    ExpectNoRing(running, "the click");
    QTest::keyClick(running.Window(), Qt::Key_Space);
    EXPECT_TRUE(row.spacePressedIt(form));
    EXPECT_NE(form.State().px, kStartPx - 2 * kStepPixels) << "Space pressed 出す";
  }
}

// 自　動 is disabled as its run starts, and Qt hands its focus on as Tab would: the ring goes
// along where the keyboard pressed it, and none shows where the mouse did.
TEST(FocusRing, TheFocusHandedOnByARunShowsTheRingOnlyForTheKeyboard) {
  for (const bool byKeyboard : {true, false}) {
    SCOPED_TRACE(byKeyboard ? "Space on 自　動" : "a click on 自　動");
    RunningForm running;
    Form1& form = running.Form();
    Activate(running);
    running.TypeInto(form.Combo1(), " 1");  // 5 ms after each step: events run meanwhile
    QWidget* autoRun = running.WidgetOf(form.jidou());
    bool seen = false;
    QTimer during;
    QObject::connect(&during, &QTimer::timeout, [&] {
      if (seen || !form.RunInProgress()) return;
      seen = true;
      QWidget* focused = QApplication::focusWidget();
      ASSERT_NE(focused, nullptr);
      EXPECT_NE(focused, autoRun);
      EXPECT_EQ(ShowsRing(focused), byKeyboard) << focused->objectName().toStdString();
    });
    during.start(1);
    if (byKeyboard) {
      TabTo(running, autoRun);
      QTest::keyClick(running.Window(), Qt::Key_Space);
    } else {
      running.Click(form.jidou());
    }
    EXPECT_TRUE(seen);
    EXPECT_EQ(form.State().px, kEndPx);
    if (!byKeyboard) ExpectNoRing(running, "the run");
  }
}

}  // namespace
}  // namespace kansu
