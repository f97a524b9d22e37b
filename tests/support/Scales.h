#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "board/PixelImage.h"

namespace kansu::test {

// The device scales the drawing is checked at beside the designed scale 1: a projector's or a
// laptop's fractional ratios, a Chromebook's fit below 1, and whole ratios.
inline constexpr double kScales[] = {0.75, 1.25, 1.5, 2, 3};

// The scales pupils' screens really draw the window at: a split screen's and a Chromebook's
// fit below 1, an iPad in landscape (1.14) and at its pixel ratio (2.28), the desktop's zooms,
// and the designed scale itself.
inline constexpr double kPupilScales[] = {0.5, 0.75, 0.94, 1, 1.14, 1.25, 1.5, 2, 2.28, 3, 4};

// How many device pixels wide a line of a 1-, 2- and 3-pixel pen is drawn at each scale the
// tests draw at, worked out by hand: the logical width scaled, rounded up to whole device
// pixels (never thinner than it should look, and two lines side by side still touch).
struct PenWidths {
  double scale;
  int one, two, three;
};
inline constexpr PenWidths kPenWidths[] = {
    {0.5, 1, 1, 2},   {0.75, 1, 2, 3},  {0.94, 1, 2, 3},  {1, 1, 2, 3},     {1.14, 2, 3, 4},
    {1.25, 2, 3, 4},  {1.5, 2, 3, 5},   {1.875, 2, 4, 6}, {2, 2, 4, 6},     {2.25, 3, 5, 7},
    {2.28, 3, 5, 7},  {3, 3, 6, 9},     {4, 4, 8, 12},
};
// The widths at `scale`; a scale missing from the table fails the test that asks.
inline PenWidths PenWidthsAt(double scale) {
  for (const PenWidths& widths : kPenWidths) {
    if (widths.scale == scale) return widths;
  }
  ADD_FAILURE() << "no pen widths written down for scale " << scale;
  return {scale, 0, 0, 0};
}

// A run of pixels of one colour along a row or a column of an image: where it starts and how
// many pixels long it is.
struct Run {
  int start = 0;
  int length = 0;
};

// The runs of `pixel` along device row `y` (or, with `column`, device column `y`) of the image.
inline std::vector<Run> RunsOf(const PixelImage& image, int line, PixelImage::Pixel pixel,
                               bool column) {
  std::vector<Run> runs;
  const int length = column ? image.Height() : image.Width();
  for (int i = 0; i < length; ++i) {
    const bool on = (column ? image.At(line, i) : image.At(i, line)) == pixel;
    if (!on) continue;
    if (!runs.empty() && runs.back().start + runs.back().length == i) {
      ++runs.back().length;
    } else {
      runs.push_back({i, 1});
    }
  }
  return runs;
}

}  // namespace kansu::test
