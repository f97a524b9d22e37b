#pragma once

#include "board/Font.h"
#include "board/PixelImage.h"
#include "toolkit/Label.h"

namespace kansu {

// The label's kept measures with its caption's smoothed coverage, the runs of covered pixels
// and the pixel each covered pixel takes, all made again only when the font, the scale (the
// coverage and its runs) or the colours (the blended pixels) differ from those they were made
// for. `em` is the caption's em in device pixels, `boldStrike` its overstrike.
const Label::Measures& KeptCoverage(const Font& font, const Label& label, double scale,
                                    double em, int boldStrike, PixelImage::Pixel colour,
                                    PixelImage::Pixel under);

}  // namespace kansu
