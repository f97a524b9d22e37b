#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "Scales.h"
#include "TestFont.h"
#include "board/Palette.h"
#include "ui/Form1.h"

namespace kansu {
namespace {

using K = PieceKind;

// Handlers run one at a time here: nothing is pending, no pause waits.
class ImmediateLoop : public EventLoop {
 public:
  bool DoEvents() override { return !ending_; }
  bool Pause(std::int32_t) override { return !ending_; }
  void End() override { ending_ = true; }
  bool Ending() const override { return ending_; }

 private:
  bool ending_ = false;
};

// The window's handlers on their own controls, with the board and the graph drawn at a scale,
// as the screen's ratio and the zoom would have them drawn.
class Lesson {
 public:
  Lesson(double scale, std::array<K, 3> pieces, bool grid) : form_(loop_, test::JapaneseFont()) {
    form_.Form_Load();
    for (PictureBox* box : {&form_.kokuban(), &form_.hyo(), &form_.gamen()}) {
      box->Image().SetScale(scale);
    }
    for (int cell = 0; cell < 3; ++cell) {
      if (pieces[cell] == K::None) continue;
      // Pressed inside the piece's outline at home, released over the cell, as a pupil drags.
      const PalettePiece& piece = PalettePieceOf(pieces[cell]);
      Mouse(&Form1::kokuban_MouseDown, piece.homeX + 60, piece.homeY + 75);
      Mouse(&Form1::kokuban_MouseMove, 300, 200);
      Mouse(&Form1::kokuban_MouseUp, 355 + 90 * cell, 225);
    }
    form_.Check2().UserSetValue(1);  // "グラフ"
    if (grid) form_.Check1().UserSetValue(1);
  }

  // "最初に", then `n` presses of "出す" and as many of "戻す".
  void OutAndBack(int n) {
    Out(n);
    for (int i = 0; i < n; ++i) form_.modoru_Click();
  }
  // "最初に", then `n` presses of "出す".
  void Out(int n) {
    form_.Command2_Click();
    for (int i = 0; i < n; ++i) form_.susumu_Click();
  }

  const PixelImage& Board() { return form_.kokuban().Image().Image(); }
  const PixelImage& Graph() { return form_.gamen().Image().Image(); }

 private:
  void Mouse(void (Form1::*handler)(const MouseEvent&), double x, double y) {
    (form_.*handler)(MouseEvent{1, 0, static_cast<float>(x), static_cast<float>(y)});
  }

  ImmediateLoop loop_;
  Form1 form_;
};

// Device pixels that differ between two images of one size, and the first of them.
struct Difference {
  int count = 0;
  int x = -1, y = -1;
};

Difference Compare(const PixelImage& actual, const PixelImage& expected) {
  Difference difference;
  const std::size_t size = static_cast<std::size_t>(expected.Width()) * expected.Height();
  if (std::equal(expected.Data(), expected.Data() + size, actual.Data())) return difference;
  for (int y = 0; y < expected.Height(); ++y) {
    for (int x = 0; x < expected.Width(); ++x) {
      if (actual.At(x, y) == expected.At(x, y)) continue;
      if (difference.count++ == 0) {
        difference.x = x;
        difference.y = y;
      }
    }
  }
  return difference;
}

struct Case {
  std::array<K, 3> pieces;
  bool grid;
};

std::string Name(const Case& c) {
  std::string name = "cells ";
  for (const K kind : c.pieces) name += std::to_string(static_cast<int>(kind));
  return name + (c.grid ? " with the grid" : "");
}

class Erasing : public testing::TestWithParam<double> {};

// What a step back erases leaves nothing behind: after n steps out and the same n back, the
// board and the graph are the pictures that two steps out and two back leave (the first
// segment stays, its end trimmed by the second's erase), pixel for pixel, at this scale. One
// step out and back erases nothing: a step back to the start leaves the first segment whole,
// as one step out drew it.
TEST_P(Erasing, NStepsOutAndBackLeaveThePictureOfTwoOutAndBack) {
  const Case cases[] = {
      {{K::Square, K::QuarterCircle, K::None}, false},
      {{K::Triangle, K::QuarterCircle, K::Square}, true},
      {{K::QuarterCircle, K::HalfRect, K::Triangle}, false},
      {{K::HalfRect, K::Square, K::QuarterCircle}, true},
  };
  for (const Case& c : cases) {
    Lesson lesson(GetParam(), c.pieces, c.grid);
    lesson.Out(1);
    const PixelImage oneOut = lesson.Graph();
    lesson.OutAndBack(2);
    const PixelImage board = lesson.Board();
    const PixelImage graph = lesson.Graph();
    for (int n = 1; n <= 30; ++n) {
      lesson.OutAndBack(n);
      const Difference onGraph = Compare(lesson.Graph(), n == 1 ? oneOut : graph);
      EXPECT_EQ(onGraph.count, 0) << Name(c) << ", " << n << " out and back: first at device "
                                  << onGraph.x << "," << onGraph.y;
      const Difference onBoard = Compare(lesson.Board(), board);
      EXPECT_EQ(onBoard.count, 0) << Name(c) << ", " << n << " out and back: first at device "
                                  << onBoard.x << "," << onBoard.y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, Erasing, testing::ValuesIn(test::kPupilScales));

}  // namespace
}  // namespace kansu
