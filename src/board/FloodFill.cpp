#include "board/FloodFill.h"

#include <cstdint>
#include <vector>

namespace kansu {

PixelRect FloodFillToBorder(PixelImage& image, int x, int y, Colour border,
                            PixelImage::Pixel fill) {
  const PixelImage::Pixel borderPixel = PixelImage::ToPixel(border);
  if (!image.Contains(x, y) || image.At(x, y) == borderPixel) return {};

  const int width = image.Width();
  const int height = image.Height();
  std::vector<std::uint8_t> visited(static_cast<std::size_t>(width) * height, 0);
  const auto open = [&](int px, int py) {
    return !visited[static_cast<std::size_t>(py) * width + px] && image.At(px, py) != borderPixel;
  };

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
    if (!open(seed.x, seed.y)) continue;

    int left = seed.x;
    while (left > 0 && open(left - 1, seed.y)) --left;
    int right = seed.x;
    while (right + 1 < width && open(right + 1, seed.y)) ++right;

    for (int px = left; px <= right; ++px) {
      visited[static_cast<std::size_t>(seed.y) * width + px] = 1;
      image.Set(px, seed.y, fill);
    }
    changed = changed.United(PixelRect{left, seed.y, right + 1, seed.y + 1});

    for (const int row : {seed.y - 1, seed.y + 1}) {
      if (row < 0 || row >= height) continue;
      bool inRun = false;
      for (int px = left; px <= right; ++px) {
        const bool isOpen = open(px, row);
        if (isOpen && !inRun) seeds.push_back({px, row});
        inRun = isOpen;
      }
    }
  }
  return changed;
}

}  // namespace kansu
