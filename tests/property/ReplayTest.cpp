#include <gtest/gtest.h>

#include <algorithm>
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

// The script's operations that the histories below are made of (see SurfaceScript.h).
enum Op : std::uint8_t {
  kLine = 2, kCircle = 5, kPrint = 6, kFill = 8, kFore = 9, kFillColour = 10, kFillStyle = 11,
  kWidth = 12, kFontSize = 13, kBold = 14, kCurrentX = 15, kCurrentY = 16
};

// A history as the program makes them: a little scene (texts, lines, an arc, a fill) drawn
// again and again over itself, each time after a few specks of other colours dropped at
// random, some of which land on the scene and some just beside it.
Bytes History(std::uint32_t seed) {
  std::mt19937 random(seed);
  const auto below = [&](int n) {
    return static_cast<std::uint8_t>(std::uniform_int_distribution<int>(0, n - 1)(random));
  };
  // A whole logical pixel from −2 to `limit` + 1, as the script writes it.
  const auto at = [&](int limit) { return static_cast<std::uint8_t>(20 - 2 + below(limit + 4)); };
  constexpr int kWide = 90, kHigh = 60;
  Bytes scene;
  const auto add = [&](std::initializer_list<std::uint8_t> bytes) {
    scene.insert(scene.end(), bytes);
  };
  for (int i = 0, texts = 2 + below(4); i < texts; ++i) {
    add({kFore, below(8), kFontSize, below(200), below(4), kBold, below(2)});
    add({kCurrentX, at(kWide), kCurrentY, at(kHigh), kPrint, below(200)});
  }
  for (int i = 0, lines = 1 + below(3); i < lines; ++i) {
    add({kWidth, below(4), kLine, at(kWide), at(kHigh), at(kWide), at(kHigh), below(8)});
  }
  add({kFore, below(8), kCircle, at(kWide), at(kHigh), below(40), below(255), below(255)});
  add({kFillStyle, 0, kFillColour, below(8), kFill, at(kWide), at(kHigh), below(8)});

  Bytes history;
  for (int round = 0; round < 10; ++round) {
    for (int speck = 0; speck < 16; ++speck) {
      const std::uint8_t x = at(kWide), y = at(kHigh);
      history.insert(history.end(), {kWidth, 0, kLine, x, y, x, y, below(8)});
    }
    history.insert(history.end(), scene.begin(), scene.end());
  }
  return history;
}

class Replay : public testing::TestWithParam<double> {};

// What a surface leaves out as drawn already must never change the picture: a random history
// drawn at a scale gives, pixel for pixel, the picture of the same history drawn again from a
// cleared surface at that scale (where nothing is left out), on the image and on the designed
// picture beside it.
TEST_P(Replay, AHistoryDrawnAtAScaleIsItsPictureDrawnAgainFromClear) {
  const double scale = GetParam();
  for (std::uint32_t seed = 1; seed <= 100; ++seed) {
    Surface surface(90, 60, 0xC0FFFF);
    surface.SetScale(scale);
    const Bytes history = History(seed);
    test::RunSurfaceScript(surface, history.data(), history.size(), test::JapaneseFont(),
                           {.scaleChanges = false});
    const PixelImage drawn = surface.Image();
    std::vector<long> picture;
    for (int y = 0; y < surface.Height(); ++y) {
      for (int x = 0; x < surface.Width(); ++x) picture.push_back(surface.Point(x, y));
    }

    surface.SetScale(scale);  // everything kept, drawn again on a cleared image
    const PixelImage& again = surface.Image();
    const std::size_t size = static_cast<std::size_t>(again.Width()) * again.Height();
    EXPECT_TRUE(std::equal(again.Data(), again.Data() + size, drawn.Data()))
        << "the image of history " << seed << " at scale " << scale;
    std::size_t at = 0;
    int differences = 0;
    for (int y = 0; y < surface.Height(); ++y) {
      for (int x = 0; x < surface.Width(); ++x) differences += surface.Point(x, y) != picture[at++];
    }
    EXPECT_EQ(differences, 0) << "the designed picture of history " << seed << " at scale "
                              << scale;
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, Replay, testing::ValuesIn(test::kPupilScales));

}  // namespace
}  // namespace kansu
