#pragma once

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
