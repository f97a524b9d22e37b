#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "board/Figure.h"

namespace kansu {
namespace {

constexpr Colour kGreen = 0x008000;   // the board
constexpr Colour kYellow = 0x00FFFF;  // the outlines after a piece has been dropped
constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kGrey = 0xC0C0C0;
constexpr Colour kBlack = 0x000000;
constexpr double kMargin = 2.5;  // pixels this near an outline belong to the pen

Surface Board() {
  Surface board(597, 397, kGreen);
  board.SetForeColor(kYellow);
  board.SetDrawWidth(2);
  return board;
}

// How far the pixel centre (px, py) lies inside the piece with left edge x: positive inside,
// negative outside, in pixels (for the arc, the distance along the radius).
double Inside(PieceKind kind, double x, double px, double py) {
  const double right = x + 90;
  const double base = 270;
  switch (kind) {
    case PieceKind::Square: return std::min({px - x, right - px, py - 180, base - py});
    case PieceKind::HalfRect: return std::min({px - x, right - px, py - 225, base - py});
    case PieceKind::Triangle:
      // Above the base, left of the right side, below the hypotenuse y = base − (px − x).
      return std::min({right - px, base - py, (py - (base - (px - x))) / std::sqrt(2.0)});
    case PieceKind::QuarterCircle:
      return std::min({right - px, base - py, 90 - std::hypot(px - right, py - base)});
    case PieceKind::None: break;
  }
  return -1000;
}

std::string Where(PieceKind kind, int x, int px, int py, bool grid) {
  return "kind " + std::to_string(static_cast<int>(kind)) + " at " + std::to_string(x) +
         (grid ? " with grid" : "") + ", pixel " + std::to_string(px) + "," + std::to_string(py);
}

// The piece in cell 0 at left edge x, drawn by DrawFigure: white left of AB and grey right of
// it everywhere inside, and nothing filled outside.
void ExpectFilledPiece(PieceKind kind, int x, bool grid) {
  Surface board = Board();
  DrawFigure(board, {kind, PieceKind::None, PieceKind::None}, static_cast<std::int16_t>(x), grid);
  int inside = 0;
  for (int py = 150; py < 300; ++py) {
    for (int px = std::max(x - 10, 0); px < std::min(x + 100, board.Width()); ++px) {
      const double depth = Inside(kind, x, px, py);
      const long colour = board.Point(px, py);
      const bool nearAb = std::abs(px - 310) <= 2 && py >= 177 && py <= 272;
      if (depth >= kMargin && !nearAb) {
        ++inside;
        const Colour expected = px < 310 ? kWhite : kGrey;
        ASSERT_EQ(colour, static_cast<long>(expected)) << Where(kind, x, px, py, grid);
      } else if (depth <= -kMargin && !nearAb) {
        const bool board_or_grid =
            colour == static_cast<long>(kGreen) || (grid && colour == static_cast<long>(kBlack));
        ASSERT_TRUE(board_or_grid) << Where(kind, x, px, py, grid) << " is " << std::hex << colour;
      }
    }
  }
  EXPECT_GT(inside, 1000) << Where(kind, x, 0, 0, grid);
}

TEST(DrawFigure, EveryPieceIsWhiteOutsideAndGreyInsideAndNeverLeaks) {
  for (const PieceKind kind :
       {PieceKind::QuarterCircle, PieceKind::Triangle, PieceKind::HalfRect, PieceKind::Square}) {
    for (const int x : {40, 130, 220, 229, 301, 310}) ExpectFilledPiece(kind, x, false);
  }
}

TEST(DrawFigure, APieceAcrossAbStaysSplitWhileTheGridIsShown) {
  for (const PieceKind kind :
       {PieceKind::QuarterCircle, PieceKind::Triangle, PieceKind::HalfRect, PieceKind::Square}) {
    for (const int x : {229, 256, 301}) ExpectFilledPiece(kind, x, true);
  }
}

TEST(DrawFigure, ThreeCellsAtTheEndAreAllWhite) {
  Surface board = Board();
  DrawFigure(board, {PieceKind::Square, PieceKind::Triangle, PieceKind::QuarterCircle}, 40, false);
  EXPECT_EQ(board.Point(100, 200), static_cast<long>(kWhite));  // the square
  EXPECT_EQ(board.Point(210, 260), static_cast<long>(kWhite));  // the triangle
  EXPECT_EQ(board.Point(300, 260), static_cast<long>(kWhite));  // the quarter circle
  EXPECT_EQ(board.Point(400, 260), static_cast<long>(kGreen));  // nothing right of AB
}

TEST(DrawFigure, EmptyCellsLeaveSideAbAloneOrWithTheGrid) {
  for (const bool grid : {false, true}) {
    Surface board = Board();
    board.SetForeColor(0xFFFFFF);  // the board's colour before any piece has been dropped
    DrawFigure(board, {}, 310, grid);
    for (int y = 0; y < board.Height(); ++y) {
      for (int x = 0; x < board.Width(); ++x) {
        const bool onAb = (x == 309 || x == 310) && y >= 179 && y <= 270;
        const bool onRow = y >= 180 && y <= 252 && (y - 180) % 18 == 0 && x >= 22 && x <= 582;
        const bool onColumn = x >= 22 && x <= 562 && (x - 22) % 18 == 0 && y >= 180 && y <= 270;
        long expected = kGreen;
        if (grid && (onRow || onColumn)) expected = kBlack;
        if (onAb) expected = 0xFFFFFF;
        ASSERT_EQ(board.Point(x, y), expected) << x << "," << y << (grid ? " with grid" : "");
      }
    }
    EXPECT_EQ(board.DrawWidth(), 2);
  }
}

bool SameImage(const PixelImage& a, const PixelImage& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int y = 0; y < a.Height(); ++y) {
    const auto bytes = static_cast<std::size_t>(a.Width()) * sizeof(PixelImage::Pixel);
    if (std::memcmp(a.Row(y), b.Row(y), bytes) != 0) return false;
  }
  return true;
}

// A step draws the figure and then the grid over it. Drawn without the grid under the pieces,
// the board must come out the same as with it: every choice of pieces at places across AB and
// at its end, step after step on one board, at scales whole and fractional; and again when
// the history is drawn afresh at a new scale (a zoom, the lesson's picture), with the pen left
// as it was. A board with black outlines, where the grid bounds the fills, keeps the grid
// under them.
TEST(DrawFigureUnderGrid, GivesTheBoardOfTheFigureWithTheGridUnderneathAtEveryScale) {
  struct Case {
    double scale, redrawnAt;
    Colour outline;
    int penBefore;
    std::vector<int> places;  // P's x at each step
  };
  const std::vector<int> every = [] {
    std::vector<int> places;
    for (int step = 0; step <= 30; ++step) places.push_back(310 - 9 * step);
    return places;
  }();
  const Case cases[] = {
      {1, 2, kYellow, 2, every},
      {1, 3, kYellow, 1, {310, 256, 40}},
      {0.75, 1, kYellow, 3, {301, 229, 40}},
      {1.14, 4, kYellow, 2, {310, 274, 130}},
      {1.5, 1.25, kYellow, 1, {292, 202, 40}},
      {2, 1, kYellow, 2, {310, 283, 220, 40}},
      {2.28, 2, kYellow, 2, {301, 157}},
      {3, 0.94, kYellow, 2, {265, 40}},
      {1, 2, kBlack, 2, {310, 247, 40}},
      {2, 1.5, kBlack, 1, {283, 130}},
  };
  constexpr PieceKind kKinds[] = {PieceKind::None, PieceKind::QuarterCircle, PieceKind::Triangle,
                                  PieceKind::HalfRect, PieceKind::Square};
  for (const Case& c : cases) {
    Surface under(597, 397, kGreen);
    Surface over(597, 397, kGreen);
    for (const PieceKind first : kKinds) {
      for (const PieceKind second : kKinds) {
        for (const PieceKind third : kKinds) {
          for (Surface* board : {&under, &over}) {
            board->SetScale(c.scale);
            board->SetForeColor(c.outline);
            board->SetDrawWidth(c.penBefore);
          }
          const std::string what =
              "cells " + std::to_string(static_cast<int>(first)) +
              std::to_string(static_cast<int>(second)) + std::to_string(static_cast<int>(third)) +
              " at scale " + std::to_string(c.scale) + ", outline " + std::to_string(c.outline);
          for (const int x : c.places) {
            DrawFigure(under, {first, second, third}, static_cast<std::int16_t>(x), true);
            DrawGrid(under);
            DrawFigureUnderGrid(over, {first, second, third}, static_cast<std::int16_t>(x));
            DrawGrid(over);
            ASSERT_TRUE(SameImage(under.Image(), over.Image())) << what << ", P at " << x;
            ASSERT_EQ(under.DrawWidth(), over.DrawWidth()) << what;
          }
          under.SetScale(c.redrawnAt);
          over.SetScale(c.redrawnAt);
          ASSERT_TRUE(SameImage(under.Image(), over.Image()))
              << what << ", drawn again at " << c.redrawnAt;
          for (int y = 170; y < 280; ++y) {
            for (int x = 0; x < 597; ++x) {
              ASSERT_EQ(under.Point(x, y), over.Point(x, y)) << what << " at " << x << "," << y;
            }
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace kansu
