#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "Scales.h"
#include "SurfaceScript.h"
#include "TestFont.h"
#include "board/Surface.h"

namespace kansu {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The script's operations the pictures below are made of (see SurfaceScript.h).
enum Op : std::uint8_t {
  kCls = 0, kLine = 2, kLineTo = 4, kCircle = 5, kPrint = 6, kFill = 8, kFore = 9,
  kFillColour = 10, kFillStyle = 11, kWidth = 12, kFontSize = 13, kCurrentX = 15,
  kCurrentY = 16
};

// One picture of a lesson's kind: cleared, then lines, an arc, a text and a fill. Most of its
// items are the same from one picture to the next, as a step's grid and outlines are; some
// move, change colour, or are left out or put in, as the pieces are.
class Pictures {
 public:
  explicit Pictures(std::uint32_t seed) : random_(seed) {
    for (int i = 0; i < 14; ++i) items_.push_back(NewItem());
  }
  Bytes Next() {
    for (Bytes& item : items_) {
      const int change = Below(10);
      if (change == 0) item = NewItem();  // moved, or another colour
      if (change == 1) item.clear();      // left out
      if (change == 2 && item.empty()) item = NewItem();
    }
    if (Below(4) == 0) items_.push_back(NewItem());
    Bytes picture{kCls};
    for (const Bytes& item : items_) picture.insert(picture.end(), item.begin(), item.end());
    return picture;
  }

 private:
  std::uint8_t Below(int n) {
    return static_cast<std::uint8_t>(std::uniform_int_distribution<int>(0, n - 1)(random_));
  }
  // A whole logical pixel from −2 to `limit` + 1, as the script writes it.
  std::uint8_t At(int limit) { return static_cast<std::uint8_t>(20 - 2 + Below(limit + 4)); }
  Bytes NewItem() {
    constexpr int kWide = 90, kHigh = 60;
    switch (Below(6)) {
      case 0:
        return {kFore, Below(4), kCurrentX, At(kWide), kCurrentY, At(kHigh), kPrint, Below(200)};
      case 1:
        return {kFore, Below(4), kCircle, At(kWide), At(kHigh), Below(40), Below(255), Below(255)};
      case 2:
        return {kFillStyle, 0, kFillColour, Below(4), kFill, At(kWide), At(kHigh), Below(4)};
      case 3:
        return {kWidth, Below(3), kLineTo, At(kWide), At(kHigh)};  // from where the last ended
      default:
        return {kWidth, Below(3), kLine, At(kWide), At(kHigh), At(kWide), At(kHigh), Below(4)};
    }
  }

  std::mt19937 random_;
  std::vector<Bytes> items_;
};

class TellingChanges : public testing::TestWithParam<double> {};

// A window told what changed after each picture, with a settle before it shows the image, is
// told of every device pixel that differs from what it showed before: whatever a clear's
// drawing repeats, moves, leaves out or adds, and whatever the fills then reach.
TEST_P(TellingChanges, EveryPixelARedrawnPictureChangesIsTold) {
  const double scale = GetParam();
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    Surface surface(90, 60, 0xC0FFFF);
    surface.SetScale(scale);
    surface.SetFontSize(9);
    std::vector<PixelRect> told;
    surface.SetChangeListener([&](const PixelRect& rect) { told.push_back(rect); }, [] {});
    Pictures pictures(seed);
    PixelImage shown = surface.Image();
    for (int round = 0; round < 12; ++round) {
      const Bytes picture = pictures.Next();
      told.clear();
      test::RunSurfaceScript(surface, picture.data(), picture.size(), test::JapaneseFont(),
                             {.scaleChanges = false});
      surface.Settle();
      const PixelImage& now = surface.Image();
      long untold = 0;
      for (int y = 0; y < now.Height(); ++y) {
        for (int x = 0; x < now.Width(); ++x) {
          if (now.At(x, y) == shown.At(x, y)) continue;
          bool isTold = false;
          for (const PixelRect& rect : told) {
            isTold = isTold || (x >= rect.left && x < rect.right && y >= rect.top &&
                                y < rect.bottom);
          }
          untold += isTold ? 0 : 1;
        }
      }
      ASSERT_EQ(untold, 0) << "seed " << seed << ", picture " << round;
      shown = now;
    }
  }
}

std::vector<double> AllScales() {
  std::vector<double> scales{1};
  scales.insert(scales.end(), std::begin(test::kScales), std::end(test::kScales));
  return scales;
}

INSTANTIATE_TEST_SUITE_P(AtEveryScale, TellingChanges, testing::ValuesIn(AllScales()));

}  // namespace
}  // namespace kansu
