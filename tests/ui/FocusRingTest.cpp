// The focus ring shows where the keyboard is, for the pupil who uses it: none after the window
// is activated by a click, a drag or clicks, one after Tab, Shift+Tab or a lesson key. A click
// on a button or a check box gives it the focus, without the ring.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "RunningForm.h"
#include "model/BoardGeometry.h"
#include "toolkit/Pixels.h"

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

// The pixels from `from` on along line `line` of `shown` (a column with `column`), one letter
// each: the letter of its colour among `letters`, or "." for any other colour.
std::string EdgeLetters(const QImage& shown, int line, bool column, int from, int count,
                        const std::vector<std::pair<QRgb, char>>& letters) {
  std::string out;
  for (int i = from; i < from + count; ++i) {
    const QPoint at = column ? QPoint(line, i) : QPoint(i, line);
    const QRgb pixel = shown.valid(at) ? shown.pixel(at) | 0xFF000000u : 0;
    char letter = '.';
    for (const auto& [colour, name] : letters) {
      if (pixel == colour) letter = name;
    }
    out += letter;
  }
  return out;
}

// How wide each ring is, pixel by pixel at its edges: a button's ring stands in for its
// border, 3 pixels; a check box and a field ring themselves inside their edge, 2 pixels, the
// speed box's field across its middle too.
TEST(FocusRing, EachControlsRingIsAsWideAsItsKind) {
  RunningForm running;
  Form1& form = running.Form();
  Activate(running);
  const struct {
    const char* what;
    const Control* control;
    const char *start, *end;  // the first and the last four pixels, across and down alike
  } rows[] = {
      {"最初に", &form.Command2(), "RRR.", ".RRR"},
      {"方眼", &form.Check1(), "RR..", "..RR"},
      {"the read-out", &form.Text1(), "RR..", "..RR"},
      {"the speed box", &form.Combo1(), "RR..", "..RR"},  // its field, too, shows the ring
  };
  for (const auto& row : rows) {
    QWidget* widget = running.WidgetOf(*row.control);
    widget->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), widget) << row.what;
    const QImage shown = widget->grab().toImage();
    for (const bool column : {false, true}) {
      const int middle = column ? shown.width() / 2 : shown.height() / 2;
      const int length = column ? shown.height() : shown.width();
      EXPECT_EQ(EdgeLetters(shown, middle, column, 0, 4, {{kRing, 'R'}}), row.start)
          << row.what << (column ? " down" : " across");
      EXPECT_EQ(EdgeLetters(shown, middle, column, length - 4, 4, {{kRing, 'R'}}), row.end)
          << row.what << (column ? " down" : " across");
    }
  }
}

// The board's mark of the keyboard's place: a black band outside and a white band inside,
// 2 pixels each, then a pixel clear of the mark, across its middle and down it.
TEST(FocusRing, TheBoardsMarkHasTwoBandsOfTwoPixels) {
  RunningForm running;
  Form1& form = running.Form();
  Activate(running);
  running.WidgetOf(form.Command2())->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(running.Window(), Qt::Key_Tab);
  QTest::keyClick(running.Window(), Qt::Key_Right);  // onto the palette's triangle
  QWidget* board = running.WidgetOf(form.kokuban());
  ASSERT_EQ(QApplication::focusWidget(), board);
  const std::optional<ControlRect>& mark = form.kokuban().FocusMark();
  ASSERT_TRUE(mark.has_value());
  const QImage shown = board->grab().toImage();
  constexpr int kBorder = PictureBox::kBorderPixels;
  const int left = WholePixels(mark->left) + kBorder, top = WholePixels(mark->top) + kBorder;
  const int right = left + WholePixels(mark->width), bottom = top + WholePixels(mark->height);
  // From a pixel outside the ring to the pixel kept clear of the mark (which shows what lies
  // under it), on each of the four sides: B the black band, W the white.
  const std::vector<std::pair<QRgb, char>> bands{{qRgb(0, 0, 0), 'B'}, {qRgb(255, 255, 255), 'W'}};
  const int across = (top + bottom) / 2, down = (left + right) / 2;
  EXPECT_EQ(EdgeLetters(shown, across, false, left - 6, 5, bands), ".BBWW") << "left";
  EXPECT_EQ(EdgeLetters(shown, across, false, right + 1, 5, bands), "WWBB.") << "right";
  EXPECT_EQ(EdgeLetters(shown, down, true, top - 6, 5, bands), ".BBWW") << "top";
  EXPECT_EQ(EdgeLetters(shown, down, true, bottom + 1, 5, bands), "WWBB.") << "bottom";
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
