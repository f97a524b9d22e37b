#include "board/FloodFill.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace kansu {

void FloodFillScratch::Begin(std::size_t pixels) {
  if (marks_.size() != pixels || ++generation_ == 0) {
    marks_.assign(pixels, 0);
    generation_ = 1;
  }
}

PixelRect FloodFillToBorder(PixelImage& image, int x, int y, Colour border, PixelImage::Pixel fill,
                            FloodFillScratch& scratch) {
  const PixelImage::Pixel borderPixel = PixelImage::ToPixel(border);
  if (!image.Contains(x, y) || image.At(x, y) == borderPixel) return {};

  const int width = image.Width();
  const int height = image.Height();
  scratch.Begin(static_cast<std::size_t>(width) * height);
  PixelImage::Pixel* const pixels = image.MutableData();
  std::uint32_t* const marks = scratch.Marks();
  const std::uint32_t visited = scratch.Generation();
  const auto open = [&](std::size_t i) { return marks[i] != visited && pixels[i] != borderPixel; };
  const auto index = [width](int px, int py) { return static_cast<std::size_t>(py) * width + px; };

  // Scanline walk: each seed is widened to the whole run of open pixels in its row, and the
  // rows above and below are searched along that run for further seeds.
  struct Seed {
    int x, y;
  };
  std::vector<Seed> seeds{{x, y}};
  PixelRect changed{};
  while (!seeds.empty()) {
    const Seed seed = seeds.back();
    seeds.pop_back();
    const std::size_t row = index(0, seed.y);
    if (!open(row + seed.x)) continue;

    int left = seed.x;
    while (left > 0 && open(row + left - 1)) --left;
    int right = seed.x;
    while (right + 1 < width && open(row + right + 1)) ++right;

    int firstChanged = right + 1;
    int lastChanged = left - 1;
    for (int px = left; px <= right; ++px) {
      marks[row + px] = visited;
      if (pixels[row + px] == fill) continue;
      pixels[row + px] = fill;
      firstChanged = std::min(firstChanged, px);
      lastChanged = px;
    }
    if (firstChanged <= lastChanged) {
      changed = changed.United(PixelRect{firstChanged, seed.y, lastChanged + 1, seed.y + 1});
    }

    for (const int neighbour : {seed.y - 1, seed.y + 1}) {
      if (neighbour < 0 || neighbour >= height) continue;
      const std::size_t next = index(0, neighbour);
      bool inRun = false;
      for (int px = left; px <= right; ++px) {
        const bool isOpen = open(next + px);
        if (isOpen && !inRun) seeds.push_back({px, neighbour});
        inRun = isOpen;
      }
    }
  }
  return changed;
}

}  // namespace kansu
