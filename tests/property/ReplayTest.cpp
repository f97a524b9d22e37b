#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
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
  kCls = 0, kLine = 2, kCircle = 5, kPrint = 6, kFill = 8, kFore = 9, kFillColour = 10,
  kFillStyle = 11, kWidth = 12, kFontSize = 13, kBold = 14, kCurrentX = 15, kCurrentY = 16,
  kBackOrScale = 17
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

// Whether two surfaces hold the same image and the same designed picture.
testing::AssertionResult SamePictures(const Surface& a, const Surface& b) {
  const PixelImage& one = a.Image();
  const PixelImage& other = b.Image();
  if (one.Width() != other.Width() || one.Height() != other.Height()) {
    return testing::AssertionFailure() << "images of different sizes";
  }
  const std::size_t size = static_cast<std::size_t>(one.Width()) * one.Height();
  if (!std::equal(one.Data(), one.Data() + size, other.Data())) {
    return testing::AssertionFailure() << "different images";
  }
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      if (a.Point(x, y) != b.Point(x, y)) {
        return testing::AssertionFailure() << "designed pictures differ at " << x << "," << y;
      }
    }
  }
  return testing::AssertionSuccess();
}

// A surface whose image waits until it is first read gives, pixel for pixel, the pictures of
// one drawn as it goes, wherever in a history it is first read (at the start, in the middle,
// where what follows is drawn over the picture drawn whole from what came before and must
// still be drawn again where it had been drawn before, or only at the end), with a clear in
// the same and in another colour and a new scale while it waits.
TEST_P(Replay, AnImageDrawnWhenFirstReadIsTheImageDrawnAsItWent) {
  const double scale = GetParam();
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    Bytes history = History(seed);
    // Ten rounds of the same length, each sixteen one-pixel lines of 8 bytes, then the scene.
    const std::size_t round = history.size() / 10;
    constexpr std::size_t kDotLines = 16 * 8;
    constexpr std::uint8_t kSameClsOtherClsNewScale[] = {kCls, kBackOrScale, 0, 3, kCls,
                                                        kBackOrScale, 1, 7};
    history.insert(history.begin() + static_cast<std::ptrdiff_t>(4 * round),
                   std::begin(kSameClsOtherClsNewScale), std::end(kSameClsOtherClsNewScale));
    const auto run = [&](Surface& surface, std::size_t from, std::size_t to) {
      test::RunSurfaceScript(surface, history.data() + from, to - from, test::JapaneseFont());
    };
    Surface asItGoes(90, 60, 0xC0FFFF);
    asItGoes.SetScale(scale);
    run(asItGoes, 0, history.size());
    for (const std::size_t readAt :
         {std::size_t{0}, 2 * round + kDotLines, 7 * round + sizeof kSameClsOtherClsNewScale,
          history.size()}) {
      Surface whenRead(90, 60, 0xC0FFFF, ScaledImage::FirstDrawing::WhenNeeded);
      whenRead.SetScale(scale);
      run(whenRead, 0, readAt);
      ASSERT_TRUE(whenRead.ImageWaiting());
      EXPECT_EQ(whenRead.Point(-1, 0), -1);  // a read off the image draws it all the same
      ASSERT_FALSE(whenRead.ImageWaiting());
      run(whenRead, readAt, history.size());
      EXPECT_TRUE(SamePictures(whenRead, asItGoes))
          << "history " << seed << " read at byte " << readAt << " at scale " << scale;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, Replay, testing::ValuesIn(test::kPupilScales));

}  // namespace
}  // namespace kansu
