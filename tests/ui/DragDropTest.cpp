#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <array>
#include <optional>
#include <string>

#include "Ink.h"
#include "RunningForm.h"
#include "WaitFor.h"

namespace kansu {
namespace {

using test::PixelsOf;
using test::RunningForm;
using K = PieceKind;
using Cells = std::array<PieceKind, 3>;

constexpr Colour kYellow = 0x00FFFF;
constexpr Colour kGrey = 0xC0C0C0;

TEST(DragDrop, PressAndReleaseBounds) {
  // The rows sit on the edges of the accepted ranges. A cell owns its left bound but not its
  // right: x = 400 falls in cell 1, 579 is still in cell 2 and 580 is in none. An empty expected
  // list value-initialises all three cells.
  const struct {
    const char* what;
    QPointF from, to;
    Cells expected;
  } rows[] = {
      {"the square into cell 1 at its left bound",
       {545, 55},
       {400, 225},
       {K::None, K::Square, K::None}},
      {"the triangle into cell 0 at its left bound",
       {370, 70},
       {310, 225},
       {K::Triangle, K::None, K::None}},
      {"the quarter circle into cell 2",
       {270, 70},
       {579, 200},
       {K::None, K::None, K::QuarterCircle}},
      {"the half rectangle at x = 580: no cell", {450, 80}, {580, 225}, {}},
      {"a press at x = 300 in the band picks nothing", {300, 50}, {355, 225}, {}},
      {"a press at x = 580 in the band picks nothing", {580, 50}, {355, 225}, {}},
      {"a press at y = 100 picks nothing", {250, 100}, {355, 225}, {}},
      {"released at y = 100: cancelled", {545, 55}, {355, 100}, {}},
      {"released at y = 180: cancelled", {545, 55}, {355, 180}, {}},
      {"released at y = 270: cancelled", {545, 55}, {355, 270}, {}},
      {"released below the cells: cancelled", {545, 55}, {355, 350}, {}},
  };
  for (const auto& row : rows) {
    // A new form for each row, so that a piece dropped by one row cannot be found by the next.
    RunningForm running;
    Form1& form = running.Form();
    running.Drag(row.from, row.to);
    EXPECT_EQ(form.State().cells, row.expected) << row.what;
    EXPECT_EQ(form.State().dragKind, K::None) << row.what;
    // After every release the outlines are home with their labels shown.
    EXPECT_EQ(form.Line6(0).X1(), 500) << row.what;
    EXPECT_EQ(form.Line9(11).Y1(), 100) << row.what;
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(form.Label8(i).Visible()) << row.what;
  }
}

TEST(DragDrop, ADropRedrawsTheFigureYellowAndGreyAtTheStart) {
  RunningForm running;
  Form1& form = running.Form();
  // Two steps out first, so that the checks on px and the read-out prove that the drop itself
  // returns P to its start.
  running.Click(form.susumu());
  running.Click(form.susumu());
  running.Drag({545, 55}, {355, 225});
  EXPECT_EQ(form.State().px, 310);
  EXPECT_EQ(form.Text1().Text(), " 0.0");
  EXPECT_EQ(form.kokuban().Image().ForeColor(), kYellow);
  const Surface& board = form.kokuban().Image();
  // The middle of cell 0, inside the square that now spans 310 to 400.
  EXPECT_EQ(board.Point(355, 225), static_cast<long>(kGrey));
  EXPECT_EQ(board.Point(310, 225), static_cast<long>(kYellow));  // side AB
  EXPECT_EQ(board.Point(400, 225), static_cast<long>(kYellow));  // the square's right side
  EXPECT_FALSE(form.tomeru().Enabled());
}

TEST(DragDrop, PiecesMoveBetweenCellsAndBackToThePalette) {
  constexpr PixelRect kCell1{400, 180, 490, 270};
  // The expected px tells whether a release counted as a drop: one step out leaves P at 301, a
  // drop puts it back at 310, and a release without a drag leaves it at 301.
  const struct {
    const char* what;
    Cells composed;
    int stepsOut;  // "出す" clicked this often before the drag
    QPointF from, to;
    Cells expected;
    double px;
    std::optional<PixelRect> emptied;  // a cell whose grey must be gone from the board
  } rows[] = {
      {"cell 1 to cell 2: a copy",
       {K::None, K::Triangle, K::None},
       0,
       {445, 225},
       {535, 225},
       {K::None, K::Triangle, K::Triangle},
       310,
       std::nullopt},
      {"cell 1 to the palette: thrown away",
       {K::Square, K::Triangle, K::None},
       0,
       {445, 225},
       {445, 50},
       {K::Square, K::None, K::None},
       310,
       kCell1},
      {"back into its own cell: P returns to its start",
       {K::None, K::HalfRect, K::None},
       1,
       {445, 260},
       {420, 250},
       {K::None, K::HalfRect, K::None},
       310,
       std::nullopt},
      {"a press on an empty cell starts no drag, and its release does nothing",
       {},
       1,
       {355, 225},
       {445, 225},
       {},
       301,
       std::nullopt},
  };
  for (const auto& row : rows) {
    RunningForm running;
    Form1& form = running.Form();
    running.Compose(row.composed);
    for (int i = 0; i < row.stepsOut; ++i) running.Click(form.susumu());
    running.Drag(row.from, row.to);
    EXPECT_EQ(form.State().cells, row.expected) << row.what;
    EXPECT_EQ(form.State().px, row.px) << row.what;
    // Only the row that throws a piece away names a rectangle; the others hold nullopt, and the
    // grey count is skipped for them.
    if (row.emptied) {
      EXPECT_EQ(PixelsOf(form.kokuban().Image(), kGrey, *row.emptied), 0) << row.what;
    }
  }
}

TEST(DragDrop, AClickOnThePaletteKeepsThePiecesPlacedEarlier) {
  RunningForm running;
  Form1& form = running.Form();
  running.Compose({K::Square, K::QuarterCircle, K::None});
  // This copies the quarter circle into cell 2 and makes cell 1 the latest source of a drag. The
  // palette releases below must not treat cell 1 as their source, or they would empty it.
  running.Drag({445, 225}, {535, 225});  // the last drag out of a cell was from cell 1
  const QPoint onPalette = running.BoardPoint(350, 50);
  // Press and release at one point over the palette: the shortest drag there is, ending where a
  // piece from a cell would be thrown away.
  QTest::mouseClick(running.Window(), Qt::LeftButton, {}, onPalette);
  EXPECT_EQ(form.State().cells, (Cells{K::Square, K::QuarterCircle, K::QuarterCircle}));
  running.Drag({250, 50}, {270, 60});  // a palette piece let go over the palette again
  EXPECT_EQ(form.State().cells, (Cells{K::Square, K::QuarterCircle, K::QuarterCircle}));
  EXPECT_EQ(form.State().dragKind, K::None);
}

TEST(DragDrop, TheOutlineFollowsThePointerOffTheBoard) {
  RunningForm running;
  Form1& form = running.Form();
  const QPoint start = running.BoardPoint(545, 55);
  // Press, move and release are sent separately here, because the outline and its labels have to
  // be read while the button is still held.
  QTest::mousePress(running.Window(), Qt::LeftButton, {}, start);
  // Into the band: the outline's corner 35 pixels up and left of the pointer, labels hidden.
  QTest::mouseMove(running.Window(), running.BoardPoint(300, 60));
  // The corner is the pointer less 35 in both directions: 300 - 35 = 265 and 60 - 35 = 25. The
  // press was 45 pixels from the outline's left edge at 500, so the grip offset is not kept. The
  // 90-pixel side then ends at 25 + 90 = 115.
  EXPECT_EQ(form.Line6(0).X1(), 265);
  EXPECT_EQ(form.Line6(0).Y1(), 25);
  EXPECT_EQ(form.Line6(1).Y2(), 115);
  EXPECT_FALSE(form.Label8(6).Visible());
  EXPECT_FALSE(form.Label8(7).Visible());
  EXPECT_TRUE(form.Label8(5).Visible());
  // Off the board, to the window's corner: negative places, used as they are.
  const QPoint corner(2, 3);
  QTest::mouseMove(running.Window(), corner);
  const QPoint origin = running.BoardPoint(0, 0);
  // The window's corner is first turned into board coordinates by subtracting the board's origin,
  // then the same 35 pixels are taken off.
  EXPECT_EQ(form.Line6(0).X1(), corner.x() - origin.x() - 35);
  EXPECT_EQ(form.Line6(0).Y1(), corner.y() - origin.y() - 35);
  EXPECT_LT(form.Line6(0).X1(), 0);
  QTest::mouseRelease(running.Window(), Qt::LeftButton, {}, corner);
  // Letting go off the board cancels the drag: the outline goes home to 500, its labels return and
  // no cell is filled.
  EXPECT_EQ(form.Line6(0).X1(), 500);
  EXPECT_TRUE(form.Label8(6).Visible());
  EXPECT_EQ(form.State().cells, Cells{});
}

TEST(DragDrop, AnyButtonDrags) {
  RunningForm running;
  Form1& form = running.Form();
  running.Drag({545, 55}, {355, 225}, Qt::RightButton);
  // The second drag also shows that a drop into cell 1 leaves the square in cell 0 alone.
  running.Drag({370, 70}, {445, 225}, Qt::MiddleButton);
  EXPECT_EQ(form.State().cells, (Cells{K::Square, K::Triangle, K::None}));
}

// A drag that a dialog or a menu interrupts (the pupil holds a piece and presses a teacher's
// key) is cancelled as the window loses the mouse: once the dialog or the menu is closed with
// Esc, the outline is home and no cell has changed; P has not gone back to its start.
TEST(DragDrop, ADragInterruptedByADialogOrAMenuIsCancelled) {
  const struct {
    const char* what;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  } interruptions[] = {
      {"Ctrl+P", Qt::Key_P, Qt::ControlModifier},
      {"Ctrl+S", Qt::Key_S, Qt::ControlModifier},
      {"Shift+F10", Qt::Key_F10, Qt::ShiftModifier},
  };
  const struct {
    const char* what;
    QPointF from;
  } drags[] = {
      {"from the palette", {545, 55}},
      {"from cell 1", {445, 225}},
  };
  for (const auto& interruption : interruptions) {
    for (const auto& drag : drags) {
      SCOPED_TRACE(std::string(drag.what) + ", " + interruption.what);
      RunningForm running;
      Form1& form = running.Form();
      running.Compose({K::None, K::Square, K::None});
      running.Click(form.susumu());
      const Cells before = form.State().cells;
      const QPoint over = running.BoardPoint(355, 225);  // cell 0
      QTest::mousePress(running.Window(), Qt::LeftButton, {},
                        running.BoardPoint(drag.from.x(), drag.from.y()));
      QTest::mouseMove(running.Window(), over);
      ASSERT_EQ(form.State().dragKind, K::Square);
      ASSERT_NE(form.Line6(0).X1(), 500);  // the outline is carried

      QTest::keyClick(running.Window(), interruption.key, interruption.modifiers);
      QWidget* opened = nullptr;
      ASSERT_TRUE(WAIT_FOR((opened = QApplication::activePopupWidget()
                                         ? QApplication::activePopupWidget()
                                         : QApplication::activeModalWidget()) != nullptr));
      // The pupil lets go while it is open, then closes it.
      QTest::mouseRelease(running.Window(), Qt::LeftButton, {}, over);
      QTest::keyClick(opened, Qt::Key_Escape);
      ASSERT_TRUE(
          WAIT_FOR(!QApplication::activePopupWidget() && !QApplication::activeModalWidget()));

      EXPECT_EQ(form.State().dragKind, K::None);
      EXPECT_EQ(form.State().cells, before);
      EXPECT_EQ(form.State().px, 301);
      EXPECT_EQ(form.Line6(0).X1(), 500);
      for (int i = 0; i < 8; ++i) EXPECT_TRUE(form.Label8(i).Visible()) << i;
      // The next press on the board is a drag of its own.
      running.Drag({545, 55}, {355, 225});
      EXPECT_EQ(form.State().cells, (Cells{K::Square, K::Square, K::None}));
    }
  }
}

}  // namespace
}  // namespace kansu
