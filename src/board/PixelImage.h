#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "board/Colour.h"

namespace kansu {

// A rectangle of pixels, left/top inclusive, right/bottom exclusive.
struct PixelRect {
  int left = 0, top = 0, right = 0, bottom = 0;

  bool Empty() const { return right <= left || bottom <= top; }
  PixelRect United(const PixelRect& other) const {
    if (Empty()) return other;
    if (other.Empty()) return *this;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
  }
  PixelRect Intersected(const PixelRect& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
  }
};

// The pixels of one picture box's kept image, row by row from the top.
//
// A pixel is stored as 0xFFRRGGBB, an opaque alpha byte above red, green and blue: the format
// the desktop's images use (Qt's Format_RGB32), so the window shows a kept image without
// converting it. The browser's canvas wants R, G, B, A bytes; the page converts just the part
// that changed (see ToRgba).
class PixelImage {
 public:
  using Pixel = std::uint32_t;

  PixelImage(int width, int height, Colour fill)
      : PixelImage(width, height, RawPixel{ToPixel(fill)}) {}
  // A copy owns its pixels, rows next to each other, even of an image over other memory.
  PixelImage(const PixelImage& other) : PixelImage(other.width_, other.height_, Unfilled{}) {
    for (int y = 0; y < height_; ++y) {
      std::memcpy(data_ + Index(0, y), other.data_ + other.Index(0, y),
                  static_cast<std::size_t>(width_) * sizeof(Pixel));
    }
  }
  PixelImage& operator=(const PixelImage& other) {
    if (this != &other) *this = PixelImage(other);
    return *this;
  }
  PixelImage(PixelImage&& other) noexcept
      : width_(other.width_),
        height_(other.height_),
        stride_(other.stride_),
        capacity_(other.capacity_),
        pixels_(std::move(other.pixels_)),
        data_(other.data_) {
    other.width_ = other.height_ = other.stride_ = 0;
    other.capacity_ = 0;
    other.data_ = nullptr;
  }
  PixelImage& operator=(PixelImage&& other) noexcept {
    width_ = other.width_;
    height_ = other.height_;
    stride_ = other.stride_;
    capacity_ = other.capacity_;
    pixels_ = std::move(other.pixels_);
    data_ = other.data_;
    other.width_ = other.height_ = other.stride_ = 0;
    other.capacity_ = 0;
    other.data_ = nullptr;
    return *this;
  }

  // Gives the image a new size, its pixels left undefined: the memory is kept when it holds
  // them, so a buffer drawn afresh each time (a repainted band of a widget) is allocated only
  // when it grows.
  void Reshape(int width, int height) {
    width_ = stride_ = std::max(width, 0);
    height_ = std::max(height, 0);
    if (pixels_ && Count() <= capacity_) return;
    pixels_.reset(new Pixel[Count()]);
    data_ = pixels_.get();
    capacity_ = Count();
  }

  // An image over `height` rows of `width` pixels that another owns, `stride` pixels from one
  // row's start to the next (a part of a larger picture, as the window's backing store is):
  // drawn into in place. The memory must outlive the image; a copy of it owns its pixels.
  static PixelImage Over(Pixel* pixels, int width, int height, int stride) {
    PixelImage image(0, 0, Unfilled{});
    image.pixels_.reset();
    image.width_ = std::max(width, 0);
    image.height_ = std::max(height, 0);
    image.stride_ = stride;
    image.data_ = pixels;
    return image;
  }

  // An image whose every pixel is clear (alpha 0), in one pass over its memory: a layer laid
  // over a picture, which shows through wherever nothing is drawn on it.
  static PixelImage Clear(int width, int height) { return PixelImage(width, height, RawPixel{0}); }

  static constexpr Pixel ToPixel(Colour colour) {
    return 0xFF000000u | (colour & 0xFFu) << 16 | (colour & 0xFF00u) | (colour >> 16 & 0xFFu);
  }
  static constexpr Colour ToColour(Pixel pixel) {
    return (pixel >> 16 & 0xFFu) | (pixel & 0xFF00u) | (pixel & 0xFFu) << 16;
  }
  // The opaque pixel that `over` makes on `under` where it covers `coverage` of 255 of it:
  // each channel the nearer whole of under + (over − under) · coverage / 255, so that 0 gives
  // `under` and 255 gives `over` exactly, and every blend lies between the two.
  static constexpr Pixel Blend(Pixel over, Pixel under, unsigned coverage) {
    Pixel out = 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8) {
      const unsigned a = over >> shift & 0xFFu;
      const unsigned b = under >> shift & 0xFFu;
      const unsigned mixed = (a * coverage + b * (255 - coverage) + 127) / 255;
      out |= mixed << shift;
    }
    return out;
  }

  int Width() const { return width_; }
  int Height() const { return height_; }
  PixelRect Bounds() const { return {0, 0, width_, height_}; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  // The pixel at (x, y), which must lie inside.
  Pixel At(int x, int y) const { return data_[Index(x, y)]; }
  void Set(int x, int y, Pixel pixel) { data_[Index(x, y)] = pixel; }

  // Sets every pixel of the rectangle that lies inside the image. Returns the part that really
  // changed (pixels that already had the colour are no change), so that the window repaints
  // only what the pupil can see change.
  PixelRect FillRect(PixelRect rect, Pixel pixel) {
    constexpr int kNarrow = 4;
    rect = rect.Intersected(Bounds());
    // A rectangle beside the image (a wide pen off its edge) has nothing inside it; the row
    // search below starts from its left end and must not run before a row's first pixel.
    if (rect.Empty()) return {};
    if (rect.right - rect.left <= kNarrow) {
      // A few columns, as an upright line of the grid or of a scaled pen, or a short row of a
      // slanting line, are: each row set whole without a test per pixel (setting a pixel to
      // its own colour changes nothing), and the changed columns noted as bits.
      switch (rect.right - rect.left) {
        case 1: return FillNarrow<1>(rect, pixel);
        case 2: return FillNarrow<2>(rect, pixel);
        case 3: return FillNarrow<3>(rect, pixel);
        default: return FillNarrow<4>(rect, pixel);
      }
    }
    int left = rect.right, right = rect.left, top = rect.bottom, bottom = rect.top;
    for (int y = rect.top; y < rect.bottom; ++y) {
      Pixel* row = data_ + Index(0, y);
      // Mostly the rectangle is already of that colour (a grid drawn again); only a row that
      // differs is searched for its first and last different pixel and filled between them.
      int first = rect.left;
      while (first < rect.right && row[first] == pixel) ++first;
      if (first == rect.right) continue;
      int last = rect.right - 1;
      while (row[last] == pixel) --last;
      FillPixels(row + first, static_cast<std::size_t>(last + 1 - first), pixel);
      left = std::min(left, first);
      right = std::max(right, last + 1);
      top = std::min(top, y);
      bottom = y + 1;
    }
    return left < right ? PixelRect{left, top, right, bottom} : PixelRect{};
  }
  // Sets the pixels left … right − 1 of row y, cut to the image; returns the part that really
  // changed. A line's or an arc's pen writes its pixels a row's span at a time here.
  PixelRect FillRow(int y, int left, int right, Pixel pixel) {
    if (y < 0 || y >= height_) return {};
    left = std::max(left, 0);
    right = std::min(right, width_);
    Pixel* row = data_ + Index(0, y);
    int first = left;
    while (first < right && row[first] == pixel) ++first;
    if (first >= right) return {};
    int last = right - 1;
    while (row[last] == pixel) --last;
    FillPixels(row + first, static_cast<std::size_t>(last + 1 - first), pixel);
    return {first, y, last + 1, y + 1};
  }
  // Sets one pixel; true when it changed.
  bool Change(int x, int y, Pixel pixel) {
    Pixel& at = data_[Index(x, y)];
    if (at == pixel) return false;
    at = pixel;
    return true;
  }
  // Every pixel to one colour; returns the rows that changed, across the whole width. A row
  // already all of that colour is told apart by one comparison of memory, as fast as filling.
  PixelRect Fill(Pixel pixel) { return FillRows(0, height_, pixel); }
  // The same for the rows from `from` up to `to` (exclusive) only.
  PixelRect FillRows(int from, int to, Pixel pixel) {
    from = std::max(from, 0);
    to = std::min(to, height_);
    if (from >= to) return {};
    const PixelImage plain(width_, 1, RawPixel{pixel});
    const std::size_t rowBytes = static_cast<std::size_t>(width_) * sizeof(Pixel);
    int top = height_;
    int bottom = 0;
    for (int y = from; y < to; ++y) {
      Pixel* row = data_ + Index(0, y);
      if (std::memcmp(row, plain.Data(), rowBytes) == 0) continue;
      std::memcpy(row, plain.Data(), rowBytes);
      top = std::min(top, y);
      bottom = y + 1;
    }
    return top < bottom ? PixelRect{0, top, width_, bottom} : PixelRect{};
  }

  // The top-left pixel; a row's start is BytesPerLine() bytes after the one above it.
  const Pixel* Data() const { return data_; }

  // The rectangle's pixels as R, G, B, A bytes, row by row, for a browser's canvas.
  void ToRgba(const PixelRect& rect, std::vector<std::uint8_t>& out) const {
    const PixelRect part = rect.Intersected(Bounds());
    out.clear();
    if (part.Empty()) return;
    out.reserve(static_cast<std::size_t>(part.right - part.left) * (part.bottom - part.top) * 4);
    for (int y = part.top; y < part.bottom; ++y) {
      for (int x = part.left; x < part.right; ++x) {
        const Pixel pixel = At(x, y);
        out.push_back(static_cast<std::uint8_t>(pixel >> 16));
        out.push_back(static_cast<std::uint8_t>(pixel >> 8));
        out.push_back(static_cast<std::uint8_t>(pixel));
        out.push_back(0xFF);
      }
    }
  }
  Pixel* MutableData() { return data_; }
  // The first pixel of row y, which must lie inside.
  const Pixel* Row(int y) const { return data_ + Index(0, y); }
  Pixel* Row(int y) { return data_ + Index(0, y); }
  int BytesPerLine() const { return stride_ * static_cast<int>(sizeof(Pixel)); }

 private:
  struct RawPixel {
    Pixel value;
  };
  struct Unfilled {};
  PixelImage(int width, int height, Unfilled)
      : width_(std::max(width, 0)),
        height_(std::max(height, 0)),
        stride_(width_),
        capacity_(Count()),
        pixels_(new Pixel[Count()]),
        data_(pixels_.get()) {}
  PixelImage(int width, int height, RawPixel fill)
      : width_(std::max(width, 0)),
        height_(std::max(height, 0)),
        stride_(width_),
        capacity_(Count()),
        pixels_(Filled(Count(), fill.value)),
        data_(pixels_.get()) {}

  // `count` pixels of one value. The count is the one the memory was allocated for, held in
  // one variable: read again from the members after the allocation, it could (as far as the
  // optimiser knows) have changed, and g++ would warn of a fill past the end.
  static std::unique_ptr<Pixel[]> Filled(std::size_t count, Pixel pixel) {
    std::unique_ptr<Pixel[]> pixels(new Pixel[count]);
    FillPixels(pixels.get(), count, pixel);
    return pixels;
  }

  // Sets `count` pixels from `to` on, a block of memory at a time, doubling: the page's
  // program is built for size, where a loop over the pixels (std::fill, or a vector's own
  // filling) runs a pixel at a time, some fifteen times slower on a whole image.
  static void FillPixels(Pixel* to, std::size_t count, Pixel pixel) {
    // A few pixels, as a pen's square or a line's row is: set one by one, cheaper than any
    // call into the C library.
    constexpr std::size_t kFew = 16;
    if (count <= kFew) {
      for (std::size_t i = 0; i < count; ++i) to[i] = pixel;
      return;
    }
    const auto byte = static_cast<unsigned char>(pixel);
    if (pixel == byte * 0x01010101u) {
      std::memset(to, byte, count * sizeof(Pixel));
      return;
    }
    to[0] = pixel;
    for (std::size_t done = 1; done < count;) {
      const std::size_t more = std::min(done, count - done);
      std::memcpy(to + done, to, more * sizeof(Pixel));
      done += more;
    }
  }

  // FillRect of a rectangle `columns` pixels wide, inside the image.
  template <int columns>
  PixelRect FillNarrow(const PixelRect& rect, Pixel pixel) {
    unsigned changedColumns = 0;  // bit i: column rect.left + i changed in some row
    int top = rect.bottom, bottom = rect.top;
    Pixel* row = data_ + Index(rect.left, rect.top);
    for (int y = rect.top; y < rect.bottom; ++y, row += stride_) {
      unsigned differs = 0;
      for (int i = 0; i < columns; ++i) {
        differs |= static_cast<unsigned>(row[i] != pixel) << i;
        row[i] = pixel;
      }
      if (differs == 0) continue;
      changedColumns |= differs;
      top = std::min(top, y);
      bottom = y + 1;
    }
    if (changedColumns == 0) return {};
    return {rect.left + std::countr_zero(changedColumns), top,
            rect.left + static_cast<int>(std::bit_width(changedColumns)), bottom};
  }

  std::size_t Count() const { return static_cast<std::size_t>(width_) * height_; }

  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(stride_) +
           static_cast<std::size_t>(x);
  }

  int width_;
  int height_;
  int stride_;            // pixels from a row's start to the next row's: width_ but in Over
  std::size_t capacity_;  // the pixels the memory holds: Count() or more after a Reshape
  std::unique_ptr<Pixel[]> pixels_;  // null over another's memory
  Pixel* data_;                      // pixels_ or the memory the image lies over
};

}  // namespace kansu
