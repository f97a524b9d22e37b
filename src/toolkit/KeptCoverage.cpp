/*
 * Keeps a caption's drawing with its label in three stages: the coverage, its covered runs, and
 * the blended pixels. The returned reference is to the label's own store, so a later call for that
 * label can overwrite what it shows.
 */
#include "toolkit/KeptCoverage.h"

namespace kansu {

namespace {

void FindCoveredRuns(Label::Measures& kept) {
  kept.coveredRuns.clear();
  const int width = kept.coverage.reach.right - kept.coverage.reach.left;
  const int height = kept.coverage.reach.bottom - kept.coverage.reach.top;
  for (int row = 0; row < height; ++row) {
    const unsigned char* values =
        kept.coverage.values.data() + static_cast<std::size_t>(row) * width;
    for (int at = 0; at < width;) {
      if (values[at] == 0) {
        ++at;
        continue;
      }
      const int left = at;
      while (at < width && values[at] != 0) ++at;
      // The right end is exclusive: a row of 0 9 9 0 5 gives the runs 1 to 3 and 4 to 5.
      kept.coveredRuns.push_back({row, left, at});
    }
  }
}

}  // namespace

const Label::Measures& KeptCoverage(const Font& font, const Label& label, double scale,
                                    double em, int boldStrike, PixelImage::Pixel colour,
                                    PixelImage::Pixel under) {
  Label::Measures& kept = label.KeptMeasures();
  if (kept.coverageFont != &font || kept.coverageScale != scale) {
    kept.coverage = font.SmoothedCoverage(label.Look().caption, em, boldStrike);
    kept.coverageFont = &font;
    kept.coverageScale = scale;
    // Forces the blend below to run again, as new coverage needs new pixels even when both colours
    // are unchanged.
    kept.blendedColour = 0;
    FindCoveredRuns(kept);
  }
  const Font::Coverage& coverage = kept.coverage;
  if (kept.blendedColour != colour || kept.blendedBack != under) {
    kept.blended.resize(coverage.values.size());
    for (std::size_t i = 0; i < coverage.values.size(); ++i) {
      kept.blended[i] = Font::CoveredPixel(coverage.values[i], colour, under);
    }
    kept.blendedColour = colour;
    kept.blendedBack = under;
  }
  return kept;
}

}  // namespace kansu
