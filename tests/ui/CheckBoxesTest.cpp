/*
 * Exercises the three check boxes on a running form: Check1 lays a grid over the board, Check3
 * shows the table and Check2 the graph. The tests compose pieces, step them with susumu and then
 * read pixels from the boxes' kept images, so colour counts tell what was drawn. A step adds 0.5
 * to x and moves the piece 9 pixels left from 310, which gives the expected pixel positions. The
 * last test types distances that have no table column and checks that the lesson's state stays as
 * it was.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Ink.h"
#include "RunningForm.h"

namespace kansu {
namespace {

using test::PixelsOf;
using test::RunningForm;
using K = PieceKind;

constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kGrey = 0xC0C0C0;
constexpr Colour kBlack = 0x000000;
// Red sits in the lowest byte of a Colour, so 0xFF0000 is blue.
constexpr Colour kBlue = 0xFF0000;

TEST(GridBox, TickedDrawsTheGridOverThePiecesUntickedRepaintsWithout) {
  RunningForm running;
  Form1& form = running.Form();
  running.Compose({K::Square, K::None, K::None});
  for (int k = 0; k < 4; ++k) running.Click(form.susumu());  // the square at 274 … 364
  const Surface& board = form.kokuban().Image();
  // With no black before the tick, the black found afterwards can only come from the grid.
  EXPECT_EQ(PixelsOf(board, kBlack), 0);
  running.Toggle(form.Check1());
  // The grid's column at x = 292 and its row at y = 216 cross the white part of the square.
  EXPECT_EQ(board.Point(292, 250), static_cast<long>(kBlack));
  EXPECT_EQ(board.Point(300, 216), static_cast<long>(kBlack));
  EXPECT_EQ(board.Point(340, 216), static_cast<long>(kBlack));
  EXPECT_EQ(board.Point(300, 250), static_cast<long>(kWhite));
  EXPECT_EQ(board.DrawWidth(), 2);
  running.Toggle(form.Check1());
  EXPECT_EQ(PixelsOf(board, kBlack), 0);
  EXPECT_EQ(board.Point(292, 250), static_cast<long>(kWhite));
}

TEST(GridBox, WithTheGridAPieceAcrossAbStaysWhiteOutsideAndGreyInside) {
  for (const K kind : {K::Square, K::Triangle, K::HalfRect, K::QuarterCircle}) {
    RunningForm running;
    Form1& form = running.Form();
    // Ticked before the pieces are placed, so the drop and all five steps happen with the grid on.
    running.Toggle(form.Check1());
    running.Compose({kind, K::None, K::None});
    for (int k = 0; k < 5; ++k) running.Click(form.susumu());  // cell 0 at 265 … 355
    const Surface& board = form.kokuban().Image();
    // Away from the grid's lines: left of AB white, right of it grey.
    EXPECT_EQ(board.Point(305, 262), static_cast<long>(kWhite)) << int(kind);
    EXPECT_EQ(board.Point(300, 262), static_cast<long>(kWhite)) << int(kind);
    EXPECT_EQ(board.Point(315, 262), static_cast<long>(kGrey)) << int(kind);
    EXPECT_EQ(board.Point(350, 262), static_cast<long>(kGrey)) << int(kind);
    // The two rectangles stop 2 pixels short of AB at x = 310 on either side, so the line of AB
    // itself counts for neither half.
    EXPECT_GT(PixelsOf(board, kGrey, {312, 180, 356, 270}), 200) << int(kind);
    EXPECT_EQ(PixelsOf(board, kGrey, {266, 180, 308, 270}), 0) << int(kind);
  }
}

TEST(TableBox, ShowsTheCurrentColumnWhenTicked) {
  RunningForm running;
  Form1& form = running.Form();
  running.Compose({K::HalfRect, K::None, K::None});
  running.Toggle(form.Check3());
  for (int k = 0; k < 8; ++k) running.Click(form.susumu());  // x = 4, columns 0 … 4 printed
  const Surface& table = form.hyo().Image();
  EXPECT_GT(PixelsOf(table, kBlue, {30, 0, 60, 109}), 10);
  running.Toggle(form.Check3());
  EXPECT_EQ(form.form().Height(), 8700);
  running.Toggle(form.Check3());
  EXPECT_EQ(form.form().Height(), 10700);
  // A single column, the one for x = 4.
  EXPECT_EQ(PixelsOf(table, kBlue, {0, 0, 35 + 35 * 4 - 10, 109}), 0);
  // The column for x = n starts at 35 + 35n - 10 and is 35 pixels wide: for x = 4 it runs from 165
  // to 200.
  EXPECT_GT(PixelsOf(table, kBlue, {35 + 35 * 4 - 10, 0, 35 + 35 * 5 - 10, 109}), 10);

  running.Click(form.susumu());  // x = 4.5
  running.Toggle(form.Check3());
  running.Toggle(form.Check3());
  EXPECT_EQ(PixelsOf(table, kBlue), 0) << "no column for x = 4.5";
}

TEST(GraphBox, UntickingHidesTheBoxAndKeepsTheGraph) {
  RunningForm running;
  Form1& form = running.Form();
  running.Compose({K::Triangle, K::None, K::None});
  running.Toggle(form.Check2());
  EXPECT_EQ(form.form().Width(), 15700);
  for (int k = 0; k < 6; ++k) running.Click(form.susumu());
  const PixelImage& graph = form.gamen().Image().Image();
  // Copied out, because graph refers to the live image and would show any change made by the
  // toggles on both sides of the comparison.
  const std::vector<std::uint32_t> before(graph.Data(),
                                          graph.Data() + graph.Width() * graph.Height());
  EXPECT_GT(PixelsOf(form.gamen().Image(), kBlue), 30);
  running.Toggle(form.Check2());
  EXPECT_EQ(form.form().Width(), 9700);
  running.Toggle(form.Check2());
  const std::vector<std::uint32_t> after(graph.Data(),
                                         graph.Data() + graph.Width() * graph.Height());
  EXPECT_EQ(before, after);
}

TEST(ReadOut, ATypedDistanceBeyondTheTableChangesNothingInTheTable) {
  for (const char* typed : {"17", "-3", "99999", "16.5"}) {
    RunningForm running;
    Form1& form = running.Form();
    running.Toggle(form.Check3());
    running.Compose({K::Square, K::Square, K::None});
    running.Click(form.susumu());
    running.Click(form.susumu());  // x = 1
    // A copy taken before the typing, to compare with the state after the toggles and the step
    // back.
    const auto area = form.State().area;
    running.TypeInto(form.Text1(), typed);
    running.Toggle(form.Check3());
    running.Toggle(form.Check3());  // clears the table and prints the typed column: none
    const Surface& table = form.hyo().Image();
    EXPECT_EQ(PixelsOf(table, kBlue), 0) << typed;
    running.Click(form.modoru());  // the pale reprint of the typed column: none
    EXPECT_EQ(PixelsOf(table, 0xC0FFC0), 0) << typed;
    EXPECT_EQ(form.State().area, area) << typed;
    // The step back starts from the kept x = 1, not from the typed text, so the read-out is 0.5
    // for every row.
    EXPECT_EQ(form.Text1().Text(), " 0.5") << typed;
  }
}

}  // namespace
}  // namespace kansu
