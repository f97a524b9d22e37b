/*
 * Plays a pupil's session on the real window: drags pieces into the cells, clicks the step buttons
 * and compares the form's state, controls and kept images with worked-out values. One step forward
 * moves P 9 pixels to the left and adds 0.5 to the read-out, from px 310 at 0.0 down to 40 at
 * 15.0; the marks, the table and the graph follow from it. Pieces are grey inside the rectangle
 * and white outside, so counting colours tells where they lie.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ink.h"
#include "RunningForm.h"

namespace kansu {
namespace {

using test::PixelsOf;
using test::RunningForm;

// Values are in blue-green-red order, as Visual Basic writes colours, so kBlue has its byte on
// top. The qRgb values compared with BoardPixel put red first.
constexpr Colour kBoardGreen = 0x008000;
constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kGrey = 0xC0C0C0;
constexpr Colour kBlack = 0x000000;
constexpr Colour kBlue = 0xFF0000;  // QBColor(9)
constexpr Colour kPale = 0xC0FFC0;  // a column P has stepped back from

// The rectangle spans x 310 to 580 and y 180 to 270, and P starts at its corner B. The marks keep
// fixed offsets from P: its letter 18 to the left (292), the dot 4 to the left and 4 up (306,
// 266).
TEST(Start, TheInitialScreen) {
  RunningForm running;
  Form1& form = running.Form();
  EXPECT_EQ(form.form().Width(), 9700);
  EXPECT_EQ(form.form().Height(), 8700);
  EXPECT_EQ(form.Text1().Text(), " 0.0");
  EXPECT_EQ(form.State().px, 310);
  const struct {
    Label* label;
    double left, top;
  } letters[] = {{&form.LetterA(), 302, 145},       {&form.LetterB(), 314, 270},
                 {&form.LetterC(), 572, 270},       {&form.LetterD(), 572, 145},
                 {&form.LengthBCLabel(), 425, 275}, {&form.LengthCDLabel(), 533, 200},
                 {&form.PointLabel(), 292, 270}};
  for (const auto& letter : letters) {
    EXPECT_EQ(letter.label->Left(), letter.left) << letter.label->Caption();
    EXPECT_EQ(letter.label->Top(), letter.top) << letter.label->Caption();
  }
  EXPECT_EQ(form.RedDot().Left(), 306);
  EXPECT_EQ(form.RedDot().Top(), 266);
  // The red bar is parked out of sight although Check4 is ticked.
  EXPECT_EQ(form.Check4().Value(), 1);
  EXPECT_EQ(form.RedBar().Y1(), 800);
  EXPECT_EQ(form.RedBar().Y2(), 800);
  EXPECT_FALSE(form.DistanceLabel().Visible());
  EXPECT_FALSE(form.tomeru().Enabled());
  EXPECT_TRUE(form.susumu().Enabled());
  // The base line, the rectangle and the bracket beside AB.
  EXPECT_EQ(form.BaseLine().X1(), 20);
  EXPECT_EQ(form.BaseLine().X2(), 580);
  EXPECT_EQ(form.SideDA().Y1(), 180);
  EXPECT_EQ(form.BracketMiddle().X1(), 290);
  EXPECT_EQ(form.BracketMiddle().Y2(), 255);
  // The palette at home with its labels, the board's image empty.
  EXPECT_EQ(form.Line6(0).X1(), 500);
  EXPECT_EQ(form.Line9(0).Y1(), 100);
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(form.Label8(i).Visible()) << i;
  const Surface& board = form.kokuban().Image();
  // Lines, letters and the dot are controls, not part of the kept image, so it is plain green
  // although the rectangle is on view.
  EXPECT_EQ(PixelsOf(board, kBoardGreen), board.Width() * board.Height());
  // What the pupil sees: the red dot over the base line at P.
  EXPECT_EQ(running.BoardPixel(311, 270), qRgb(0xFF, 0, 0));
}

// Thirty steps of 9 pixels take P from 310 to 40. The distance label stands 22 to the left of the
// middle between B and P: (310 + 40) / 2 − 22 = 153.
TEST(Stepping, ThirtyStepsReachTheEndAndTheThirtyFirstChangesNothing) {
  RunningForm running;
  Form1& form = running.Form();
  running.Compose({PieceKind::Square, PieceKind::Triangle, PieceKind::QuarterCircle});
  for (int k = 1; k <= 30; ++k) running.Click(form.susumu());
  EXPECT_EQ(form.Text1().Text(), " 15.0");
  EXPECT_EQ(form.State().px, 40);
  EXPECT_EQ(form.DistanceLabel().Left(), 153);
  EXPECT_EQ(form.DistanceLabel().Top(), 270);
  const auto before = running.KeptImages();
  running.Click(form.susumu());
  EXPECT_EQ(form.State().px, 40);
  EXPECT_EQ(form.Text1().Text(), " 15.0");
  EXPECT_EQ(running.KeptImages(), before);
  // Every piece is out of the rectangle: white, none grey.
  EXPECT_GT(PixelsOf(form.kokuban().Image(), kWhite), 10000);
  EXPECT_EQ(PixelsOf(form.kokuban().Image(), kGrey), 0);
}

TEST(Stepping, TheMarksFollowP) {
  RunningForm running;
  Form1& form = running.Form();
  const struct {
    int steps;
    const char* readOut;
    double pLeft, dotLeft, labelLeft, labelTop;
  } rows[] = {{1, " 0.5", 283, 297, 283.5, 300},
              {5, " 2.5", 247, 261, 265.5, 300},
              {6, " 3.0", 238, 252, 261, 270}};
  // Carries over from row to row, as one form serves them all, so the rows' steps have to rise.
  // After 5 steps px is 265, which puts P's letter at 247, the dot at 261 and the distance label
  // at (310 + 265) / 2 − 22 = 265.5.
  int done = 0;
  for (const auto& row : rows) {
    for (; done < row.steps; ++done) running.Click(form.susumu());
    EXPECT_EQ(form.Text1().Text(), row.readOut);
    EXPECT_EQ(form.PointLabel().Left(), row.pLeft) << row.readOut;
    EXPECT_EQ(form.RedDot().Left(), row.dotLeft) << row.readOut;
    EXPECT_EQ(form.DistanceLabel().Left(), row.labelLeft) << row.readOut;
    EXPECT_EQ(form.DistanceLabel().Top(), row.labelTop) << row.readOut;
    EXPECT_TRUE(form.DistanceLabel().Visible());
    // The red bar lies on the base line from B to P.
    EXPECT_EQ(form.RedBar().X1(), 310);
    EXPECT_EQ(form.RedBar().X2(), form.State().px);
    EXPECT_EQ(form.RedBar().Y1(), 270);
  }
}

TEST(Stepping, BackAtTheStartChangesNothing) {
  RunningForm running;
  Form1& form = running.Form();
  // Ticked before the snapshot, so that what ticking draws does not count as a change.
  running.Toggle(form.Check3());
  const auto before = running.KeptImages();
  running.Click(form.modoru());
  EXPECT_EQ(form.State().px, 310);
  EXPECT_EQ(form.Text1().Text(), " 0.0");
  EXPECT_EQ(running.KeptImages(), before);
}

TEST(Stepping, BackFromOneStepOutIsTheStartAgain) {
  RunningForm running;
  Form1& form = running.Form();
  running.Compose({PieceKind::Square, PieceKind::None, PieceKind::None});
  running.Click(form.susumu());
  running.Click(form.modoru());
  EXPECT_EQ(form.Text1().Text(), " 0.0");
  EXPECT_FALSE(form.DistanceLabel().Visible());
  const Surface& board = form.kokuban().Image();
  // A square filling its 90 × 90 cell has 8100 pixels; the bound leaves room for those not in the
  // fill colour. With no white left, the strip that was stepped out is grey again.
  EXPECT_GT(PixelsOf(board, kGrey), 7000);
  EXPECT_EQ(PixelsOf(board, kWhite), 0);
}

// Command2 goes back to the start with the pieces still in their cells, unlike Command1, which
// empties them.
TEST(Stepping, FirstStartAgainFromTheEndKeepsThePiecesGrey) {
  RunningForm running;
  Form1& form = running.Form();
  running.Toggle(form.Check3());
  running.Toggle(form.Check2());
  running.Compose({PieceKind::Triangle, PieceKind::HalfRect, PieceKind::Square});
  for (int k = 0; k < 30; ++k) running.Click(form.susumu());
  running.Click(form.Command2());

  EXPECT_EQ(form.State().px, 310);
  EXPECT_EQ(form.Text1().Text(), " 0.0");
  EXPECT_EQ(form.State().cells[2], PieceKind::Square);
  EXPECT_EQ(PixelsOf(form.kokuban().Image(), kWhite), 0);
  EXPECT_GT(PixelsOf(form.kokuban().Image(), kGrey), 15000);
  EXPECT_EQ(form.PointLabel().Left(), 292);
  EXPECT_FALSE(form.DistanceLabel().Visible());
  EXPECT_FALSE(form.tomeru().Enabled());
  // The table holds only the x = 0 column, the graph only its squared paper.
  const Surface& table = form.hyo().Image();
  // Column n of the table starts near x = 35 + 35n, so the ink for 0 lies left of 60 and blue
  // beyond that would belong to a later distance.
  EXPECT_GT(PixelsOf(table, kBlue, {30, 0, 60, 109}), 10);
  EXPECT_EQ(PixelsOf(table, kBlue, {60, 0, 605, 109}), 0);
  EXPECT_EQ(PixelsOf(form.gamen().Image(), kBlue), 0);
  EXPECT_EQ(form.State().gx, 35);
  EXPECT_EQ(form.State().gy, 465);
}

TEST(Stepping, ToOneCentimetreWithTableAndGraph) {
  RunningForm running;
  Form1& form = running.Form();
  running.Toggle(form.Check3());
  running.Toggle(form.Check2());
  EXPECT_EQ(form.form().Height(), 10700);
  EXPECT_EQ(form.form().Width(), 15700);
  running.Compose({PieceKind::Triangle, PieceKind::None, PieceKind::None});
  running.Click(form.susumu());  // x = 0.5: a segment, no column
  const Surface& table = form.hyo().Image();
  EXPECT_EQ(PixelsOf(table, kBlue, {60, 0, 605, 109}), 0);
  running.Click(form.susumu());  // x = 1: area(2) = 0.5
  // From its start at (35, 465) the graph has moved 21 to the right and 0.5 × 5.25 = 2.625 up, to
  // 462.375, of which the state holds the whole number.
  EXPECT_EQ(form.State().gx, 56);
  EXPECT_EQ(form.State().gy, 462);
  // The segment ends at (56, 462.375), 3 pixels wide, in light blue.
  EXPECT_EQ(form.gamen().Image().Point(52, 463), static_cast<long>(kBlue));
  // The column for 1 is printed: 1 above, .5 below at 12 points from (63, 72).
  EXPECT_GT(PixelsOf(table, kBlue, {70, 20, 100, 50}), 5);
  EXPECT_GT(PixelsOf(table, kBlue, {63, 72, 95, 100}), 5);
  EXPECT_EQ(form.State().area[2].Cm2(), 0.5);
}

TEST(Stepping, BackFromAWholeDistanceTurnsItsColumnPale) {
  RunningForm running;
  Form1& form = running.Form();
  running.Toggle(form.Check3());
  running.Compose({PieceKind::Square, PieceKind::None, PieceKind::None});
  for (int k = 0; k < 6; ++k) running.Click(form.susumu());  // x = 3
  const Surface& table = form.hyo().Image();
  const int left = 35 + 35 * 3 - 10;
  const int right = left + 40;
  // The count before stepping back is the yardstick: afterwards no blue may be left in the strip,
  // and more than half as many pixels must be pale. Column 3 starts at 140, so the strip runs from
  // 130 to 170.
  const int blue = PixelsOf(table, kBlue, {left, 0, right, 109});
  EXPECT_GT(blue, 20);
  running.Click(form.modoru());  // from 3: the column turns pale
  EXPECT_EQ(PixelsOf(table, kBlue, {left, 0, right, 109}), 0);
  EXPECT_GT(PixelsOf(table, kPale, {left, 0, right, 109}), blue / 2);
  running.Click(form.modoru());  // from 2.5: nothing turns pale, column 2 stays blue
  EXPECT_GT(PixelsOf(table, kBlue, {35 + 70 - 10, 0, 35 + 70 + 30, 109}), 20);
}

TEST(Stepping, Check4ParksAndRestoresTheRedBar) {
  RunningForm running;
  Form1& form = running.Form();
  running.Click(form.susumu());
  running.Click(form.susumu());
  EXPECT_EQ(form.RedBar().Y1(), 270);
  running.Toggle(form.Check4());
  EXPECT_EQ(form.Check4().Value(), 0);
  EXPECT_EQ(form.RedBar().Y1(), 800);
  // Parking changes only the bar's height; X2 stays at P, 310 − 2 × 9 = 292.
  EXPECT_EQ(form.RedBar().X2(), 292);
  running.Click(form.susumu());  // unticked: the bar stays parked
  EXPECT_EQ(form.RedBar().Y1(), 800);
  running.Toggle(form.Check4());
  EXPECT_EQ(form.RedBar().Y1(), 270);
  // The bar returns to P's present place, 310 − 3 × 9 = 283, not to the 292 it had when it was
  // parked.
  EXPECT_EQ(form.RedBar().X2(), 283);
  EXPECT_EQ(running.BoardPixel(300, 270), qRgb(0xFF, 0, 0));
}

// Command1 empties the cells and takes P back but leaves Check1 ticked, so the grid is the only
// thing drawn on the board.
TEST(Start, TheInitialScreenAgainWithTheGridTicked) {
  RunningForm running;
  Form1& form = running.Form();
  running.Compose({PieceKind::Square, PieceKind::Square, PieceKind::None});
  for (int k = 0; k < 4; ++k) running.Click(form.susumu());
  running.Toggle(form.Check1());
  running.Click(form.Command1());
  EXPECT_EQ(form.State().cells, (std::array<PieceKind, 3>{}));
  EXPECT_EQ(form.State().px, 310);
  const Surface& board = form.kokuban().Image();
  EXPECT_EQ(PixelsOf(board, kWhite) + PixelsOf(board, kGrey), 0);
  // The grid alone: 5 rows of 561 pixels and 31 columns of 91, less where they cross.
  EXPECT_EQ(PixelsOf(board, kBlack), 5 * 561 + 31 * 91 - 5 * 31);
  // The next step out builds an all-zero table.
  running.Click(form.susumu());
  // Two squares were stepped out before the restart; nothing of their areas may remain.
  for (const Area& entry : form.State().area) EXPECT_EQ(entry.Fortieths(), 0);
}

}  // namespace
}  // namespace kansu
