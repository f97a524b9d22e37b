#include "board/FloodFill.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "board/DeviceGeometry.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kansu {

void FloodFillScratch::Begin(std::size_t pixels) {
  if (marks_.size() != pixels || ++generation_ == 0) {
    marks_.assign(pixels, 0);
    generation_ = 1;
  }
  visitedBounds = {};
}

const std::vector<int>& FloodFillScratch::LogicalOf(const DeviceScale& device, int extent) {
  extent = std::max(extent, 0);
  if (logicalOfScale_ != device.scale || logicalOf_.size() < static_cast<std::size_t>(extent)) {
    logicalOf_.resize(static_cast<std::size_t>(extent));
    for (int d = 0; d < extent; ++d) logicalOf_[d] = device.LogicalOf(d);
    logicalOfScale_ = device.scale;
  }
  return logicalOf_;
}

namespace {

// The first of marks [from, to) that is `mark` (with `equal`) or is not (without), or `to`:
// a row's worth of marks is mostly all one or all the other, so they are compared sixteen at a
// time where the machine compares sixteen bytes at once, else eight at a time in a word.
std::size_t FindMark(const FloodFillScratch::Mark* marks, std::size_t from, std::size_t to,
                     FloodFillScratch::Mark mark, bool equal) {
  std::size_t i = from;
#if defined(__SSE2__)
  const __m128i wanted = _mm_set1_epi8(static_cast<char>(mark));
  while (i + 16 <= to) {
    const __m128i sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i*>(marks + i));
    auto found = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(sixteen, wanted)));
    if (!equal) found = ~found & 0xFFFFu;
    if (found != 0) return i + static_cast<std::size_t>(std::countr_zero(found));
    i += 16;
  }
#else
  constexpr std::uint64_t kEveryByte = 0x0101010101010101u;
  while (i + sizeof(std::uint64_t) <= to) {
    std::uint64_t word;
    std::memcpy(&word, marks + i, sizeof word);
    // A byte of `word ^ all` is zero where the mark is `mark`; the test finds whether any is.
    const std::uint64_t differs = word ^ (kEveryByte * mark);
    const bool anyEqual = ((differs - kEveryByte) & ~differs & (kEveryByte << 7)) != 0;
    if (equal ? anyEqual : differs != 0) break;
    i += sizeof word;
  }
#endif
  while (i < to && (marks[i] == mark) != equal) ++i;
  return i;
}

// Scanline walk: each seed is a stretch of open pixels found along a run of the row above or
// below; it is widened to the whole run of open pixels in its row, and the rows above and below
// are searched along that run for further seeds. A seed carries the stretch its search found
// open, so only the pixels beyond it are tested again.
class Spreader {
 public:
  Spreader(PixelImage& image, Colour border, PixelImage::Pixel fill, FloodFillScratch& scratch)
      : width_(image.Width()),
        height_(image.Height()),
        pixels_(image.MutableData()),
        marks_(scratch.Marks()),
        visited_(scratch.Generation()),
        border_(PixelImage::ToPixel(border)),
        fill_(fill),
        scratch_(scratch) {}

  bool Open(std::size_t i) const { return OpenAt(pixels_[i], marks_[i]); }

  // The first pixel from `from` up to `to` (exclusive) in the image's pixel order that has not
  // been visited, or `to`.
  std::size_t SkipVisited(std::size_t from, std::size_t to) const {
    return FindMark(marks_, from, to, visited_, false);
  }

  void From(int x, int y) {
    seeds_.push_back({x, x, y, y, 0, -1});
    while (!seeds_.empty()) {
      const Seed seed = seeds_.back();
      seeds_.pop_back();
      Run(seed);
    }
  }

  PixelRect Changed() const { return changed_; }

 private:
  // The open pixels [x, xEnd] of row y, found along the run [fromLeft, fromRight] of row fromY:
  // that part of row fromY is visited already, so the seed's own run need not search it again.
  struct Seed {
    int x, xEnd, y;
    int fromY, fromLeft, fromRight;
  };

  // Every pixel a run visits ends up of the fill colour (or of the border colour, when the two
  // are the same, and then it is closed anyway), so only a pixel already of the fill colour
  // needs its mark read.
  bool OpenAt(PixelImage::Pixel pixel, FloodFillScratch::Mark mark) const {
    return pixel != border_ && (pixel != fill_ || mark != visited_);
  }

  // The first pixel from `from` up to `end` (exclusive) of a row that is not open, or `end`.
  // A pixel of neither the border nor the fill colour is open whatever its mark says, and most
  // of a region is such: where the machine compares four pixels at once, those are passed over
  // eight at a time, and only a group of eight holding either colour is looked at pixel by
  // pixel.
  int OpenUntil(const PixelImage::Pixel* pixels, const FloodFillScratch::Mark* marks, int from,
                int end) const {
    int i = from;
#if defined(__SSE2__)
    const __m128i border = _mm_set1_epi32(static_cast<int>(border_));
    const __m128i fill = _mm_set1_epi32(static_cast<int>(fill_));
    const auto eitherColour = [&](int at) {
      const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + at));
      return _mm_or_si128(_mm_cmpeq_epi32(four, border), _mm_cmpeq_epi32(four, fill));
    };
    for (;;) {
      while (i + 8 <= end) {
        const __m128i either = _mm_or_si128(eitherColour(i), eitherColour(i + 4));
        if (_mm_movemask_epi8(either) != 0) break;
        i += 8;
      }
      const int group = std::min(i + 8, end);
      for (; i < group; ++i) {
        if (!OpenAt(pixels[i], marks[i])) return i;
      }
      if (i >= end) return end;
    }
#else
    while (i < end && OpenAt(pixels[i], marks[i])) ++i;
    return i;
#endif
  }

  void Run(const Seed seed) {
    const std::size_t row = static_cast<std::size_t>(seed.y) * width_;
    FloodFillScratch::Mark* const marks = marks_ + row;
    PixelImage::Pixel* const pixels = pixels_ + row;
    // A seed's stretch was open when it was found and lies in one run: a run visited since
    // then holds all of it.
    if (!OpenAt(pixels[seed.x], marks[seed.x])) return;

    int left = seed.x;
    while (left > 0 && OpenAt(pixels[left - 1], marks[left - 1])) --left;
    const int right = OpenUntil(pixels, marks, seed.xEnd + 1, width_) - 1;

    std::fill(marks + left, marks + right + 1, visited_);
    // Only the stretch from the first to the last pixel not yet of the fill colour changes.
    int firstChanged = left;
    while (firstChanged <= right && pixels[firstChanged] == fill_) ++firstChanged;
    if (firstChanged <= right) {
      int lastChanged = right;
      while (pixels[lastChanged] == fill_) --lastChanged;
      std::fill(pixels + firstChanged, pixels + lastChanged + 1, fill_);
      changed_ = changed_.United(PixelRect{firstChanged, seed.y, lastChanged + 1, seed.y + 1});
    }
    scratch_.visitedBounds =
        scratch_.visitedBounds.United(PixelRect{left, seed.y, right + 1, seed.y + 1});

    for (const int neighbour : {seed.y - 1, seed.y + 1}) {
      if (neighbour < 0 || neighbour >= height_) continue;
      if (neighbour == seed.fromY) {
        Search(neighbour, left, std::min(right, seed.fromLeft - 1), seed.y, left, right);
        Search(neighbour, std::max(left, seed.fromRight + 1), right, seed.y, left, right);
      } else {
        Search(neighbour, left, right, seed.y, left, right);
      }
    }
  }

  // Puts a seed on each stretch of open pixels in row y from `from` to `to`.
  void Search(int y, int from, int to, int fromY, int fromLeft, int fromRight) {
    const std::size_t next = static_cast<std::size_t>(y) * width_;
    const FloodFillScratch::Mark* const nextMarks = marks_ + next;
    const PixelImage::Pixel* const nextPixels = pixels_ + next;
    int px = from;
    while (px <= to) {
      while (px <= to && !OpenAt(nextPixels[px], nextMarks[px])) ++px;
      if (px > to) break;
      const int start = px;
      px = OpenUntil(nextPixels, nextMarks, px + 1, to + 1) - 1;
      seeds_.push_back({start, px, y, fromY, fromLeft, fromRight});
      px += 2;  // px + 1 is closed
    }
  }

  int width_;
  int height_;
  PixelImage::Pixel* pixels_;
  FloodFillScratch::Mark* marks_;
  FloodFillScratch::Mark visited_;
  PixelImage::Pixel border_;
  PixelImage::Pixel fill_;
  FloodFillScratch& scratch_;
  std::vector<Seed> seeds_;
  PixelRect changed_{};
};

}  // namespace

PixelRect FloodFillToBorder(PixelImage& image, int x, int y, Colour border, PixelImage::Pixel fill,
                            FloodFillScratch& scratch) {
  if (!image.Contains(x, y) || image.At(x, y) == PixelImage::ToPixel(border)) {
    scratch.visitedBounds = {};
    return {};
  }
  scratch.Begin(static_cast<std::size_t>(image.Width()) * image.Height());
  Spreader spread(image, border, fill, scratch);
  spread.From(x, y);
  return spread.Changed();
}

PixelRect FloodFillLikeLogical(PixelImage& image, const DeviceScale& device, Colour border,
                               PixelImage::Pixel fill, const FloodFillScratch& logical,
                               int logicalWidth, FloodFillScratch& scratch) {
  scratch.Begin(static_cast<std::size_t>(image.Width()) * image.Height());
  const PixelRect reached = logical.visitedBounds;
  if (reached.Empty()) return {};
  const PixelRect area = device.Cover(reached).Intersected(image.Bounds());
  // The first device column of the area whose logical pixel is `lx` or beyond, for each lx
  // from reached.left to reached.right: the device columns of logical pixels [a, b) are
  // firstColumn[a] … firstColumn[b] − 1 (none, where the scale is below 1 and b = a + 1 may
  // fall between device pixels' middles).
  const std::size_t logicalColumns = static_cast<std::size_t>(reached.right - reached.left);
  const std::vector<int>& logicalOf =
      scratch.LogicalOf(device, std::max(image.Width(), image.Height()));
  std::vector<int>& firstColumn = scratch.firstColumn;
  firstColumn.assign(logicalColumns + 1, area.right);
  for (int dx = area.left, lx = reached.left; dx < area.right && lx <= reached.right; ++dx) {
    for (const int ofColumn = logicalOf[dx]; lx <= reached.right && lx <= ofColumn; ++lx) {
      firstColumn[lx - reached.left] = dx;
    }
  }
  Spreader spread(image, border, fill, scratch);
  const FloodFillScratch::Mark reachedMark = logical.Generation();
  // The device columns under each run of logical pixels the logical fill reached in one
  // logical row (beside them lies what it did not: half of a triangle's or a quarter circle's
  // box), found once for all the device rows of that logical row.
  std::vector<std::pair<int, int>>& columns = scratch.seedColumns;
  int columnsOfRow = reached.top - 1;
  for (int dy = area.top; dy < area.bottom; ++dy) {
    const int ly = logicalOf[dy];
    if (ly < reached.top || ly >= reached.bottom) continue;
    if (ly != columnsOfRow) {
      columnsOfRow = ly;
      columns.clear();
      const std::size_t logicalRow = static_cast<std::size_t>(ly) * logicalWidth;
      const auto logicalAt = [&](int lx) { return logicalRow + lx; };
      for (int lx = reached.left; lx < reached.right;) {
        lx = static_cast<int>(
            FindMark(logical.Marks(), logicalAt(lx), logicalAt(reached.right), reachedMark, true) -
            logicalRow);
        if (lx >= reached.right) break;
        const int lxEnd = static_cast<int>(FindMark(logical.Marks(), logicalAt(lx),
                                                    logicalAt(reached.right), reachedMark, false) -
                                           logicalRow);
        columns.emplace_back(firstColumn[lx - reached.left], firstColumn[lxEnd - reached.left]);
        lx = lxEnd;
      }
    }
    const std::size_t deviceRow = static_cast<std::size_t>(dy) * image.Width();
    for (const auto& [from, to] : columns) {
      for (int dx = from; dx < to;) {
        // Most of the run has been reached by an earlier seed's spread: passed over first.
        dx = static_cast<int>(spread.SkipVisited(deviceRow + dx, deviceRow + to) - deviceRow);
        if (dx >= to) break;
        if (spread.Open(deviceRow + dx)) spread.From(dx, dy);
        ++dx;
      }
    }
  }
  return spread.Changed();
}

}  // namespace kansu
