#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Scales.h"
#include "TestFont.h"
#include "board/Figure.h"
#include "board/Surface.h"
#include "model/BoardGeometry.h"

namespace kansu {
namespace {

constexpr Colour kBoardGreen = 0x004000;
constexpr Colour kInk = 0x00FFFF;
constexpr int kBoardWidth = 597;
constexpr int kBoardHeight = 397;
constexpr Cells kPieces = {PieceKind::QuarterCircle, PieceKind::Triangle, PieceKind::Square};

// A step's drawing: the figure with P at x, and the grid over it when shown.
void Step(Surface& board, int x, bool grid) {
  board.SetForeColor(kInk);
  DrawFigure(board, kPieces, static_cast<std::int16_t>(x), grid);
  if (grid) DrawGrid(board);
}

void Lines(Surface& board, int count, Colour last) {
  board.Cls();
  board.SetDrawWidth(3);
  for (int i = 0; i < count; ++i) {
    board.Line(20 + 9 * i, 200, 80 + 9 * i, 260 - i, i + 1 == count ? last : kInk);
  }
}

// What the window sees of a surface: the rectangles it is told of, and a settle asked for
// and answered as its next turn of events would.
struct Watcher {
  std::vector<PixelRect> told;
  bool settleAsked = false;
  void Watch(Surface& surface) {
    surface.SetChangeListener([this](const PixelRect& rect) { told.push_back(rect); },
                              [this] { settleAsked = true; });
  }
  bool Told(int x, int y) const {
    for (const PixelRect& rect : told) {
      if (x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom) return true;
    }
    return false;
  }
  // How many pixels of `image` lie in a told rectangle.
  long ToldPixels(const PixelImage& image) const {
    long pixels = 0;
    for (int y = 0; y < image.Height(); ++y) {
      for (int x = 0; x < image.Width(); ++x) pixels += Told(x, y) ? 1 : 0;
    }
    return pixels;
  }
};

struct Redraw {
  std::string what;
  std::function<void(Surface&)> before, after;
  // Whether the drawing after the clear matches enough of the drawing before it that most of
  // the cleared rows go untold; else all that changed may be told.
  bool mostlyUntold;
};

std::vector<Redraw> Redraws() {
  return {
      {"a step of the figure with the grid", [](Surface& s) { Step(s, 310 - 9 * 4, true); },
       [](Surface& s) { Step(s, 310 - 9 * 5, true); }, true},
      {"the same picture again", [](Surface& s) { Step(s, 200, true); },
       [](Surface& s) { Step(s, 200, true); }, true},
      {"the grid taken away", [](Surface& s) { Step(s, 200, true); },
       [](Surface& s) { Step(s, 191, false); }, false},
      {"the grid put back", [](Surface& s) { Step(s, 200, false); },
       [](Surface& s) { Step(s, 191, true); }, false},
      {"fewer lines, the last of another colour",
       [](Surface& s) { Lines(s, 12, kInk); }, [](Surface& s) { Lines(s, 7, 0xFF00FF); }, false},
      {"more lines", [](Surface& s) { Lines(s, 5, kInk); },
       [](Surface& s) { Lines(s, 9, kInk); }, false},
      {"text and a fill drawn again",
       [](Surface& s) {
         Step(s, 250, false);
         s.SetCurrentX(300);
         s.SetCurrentY(100);
         s.Print("１５cm");
       },
       [](Surface& s) {
         Step(s, 250, false);
         s.SetCurrentX(306);
         s.SetCurrentY(100);
         s.Print("１５cm");
       },
       false},
      {"a new back colour",
       [](Surface& s) { Step(s, 200, true); },
       [](Surface& s) {
         s.SetBackColor(0x202020);
         Step(s, 200, true);
       },
       false},
      {"a new scale between", [](Surface& s) { Step(s, 200, true); },
       [](Surface& s) {
         s.SetScale(s.Scale() == 1 ? 2 : 1);
         Step(s, 191, true);
       },
       false},
  };
}

// After a picture is cleared and drawn again, every device pixel that differs from what was
// shown before lies in a rectangle the window was told of, at every scale, whether the drawing
// after the clear matches the one before it or not; and a step of the figure, or the same
// picture again, leaves most of the cleared strip untold (the fills are told whole).
TEST(RedrawDamage, EveryPixelThatChangedIsToldAndAStepTellsLessThanItCleared) {
  std::vector<double> scales = {1};
  scales.insert(scales.end(), std::begin(test::kScales), std::end(test::kScales));
  for (const double scale : scales) {
    for (const Redraw& redraw : Redraws()) {
      SCOPED_TRACE(redraw.what + " at scale " + std::to_string(scale));
      Surface board(kBoardWidth, kBoardHeight, kBoardGreen);
      board.SetFont(test::JapaneseFont());
      board.SetScale(scale);
      Watcher window;
      window.Watch(board);
      // Two steps before, so that the earlier drawing was itself matched against one.
      redraw.before(board);
      board.Settle();
      redraw.before(board);
      board.Settle();
      const PixelImage shown = board.Image();
      window.told.clear();
      window.settleAsked = false;
      redraw.after(board);
      const bool asked = window.settleAsked;
      board.Settle();
      const PixelImage& now = board.Image();
      if (now.Width() != shown.Width() || now.Height() != shown.Height()) {
        // A new scale: the whole image is told.
        EXPECT_TRUE(window.Told(0, 0) && window.Told(now.Width() - 1, now.Height() - 1));
        continue;
      }
      long differing = 0, untold = 0;
      for (int y = 0; y < now.Height(); ++y) {
        for (int x = 0; x < now.Width(); ++x) {
          if (now.At(x, y) == shown.At(x, y)) continue;
          ++differing;
          if (!window.Told(x, y)) ++untold;
        }
      }
      EXPECT_EQ(untold, 0) << "of " << differing << " changed pixels";
      if (redraw.mostlyUntold) {
        EXPECT_TRUE(asked) << "the clear's change was held back";
        // The strip the figure's rows make, cleared whole, is more than twice what is told.
        const double rows = (kBaseLineY - kCellTop + 8) * scale;
        EXPECT_LT(static_cast<double>(window.ToldPixels(now)), rows * now.Width() / 2);
      }

    }
  }
}

// Without a settle asked for, as the page listens, every change is told as it is made: the
// clear's rows whole.
TEST(RedrawDamage, AListenerThatCannotSettleIsToldTheClearWhole) {
  Surface board(kBoardWidth, kBoardHeight, kBoardGreen);
  std::vector<PixelRect> told;
  board.SetChangeListener([&](const PixelRect& rect) { told.push_back(rect); });
  Step(board, 200, true);
  told.clear();
  Step(board, 200, true);
  ASSERT_FALSE(told.empty());
  EXPECT_EQ(told.front().left, 0);
  EXPECT_EQ(told.front().right, kBoardWidth);
}

}  // namespace
}  // namespace kansu
