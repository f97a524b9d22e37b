// The PNG encoder: read back by zlib and by the rules of the format, pixel for pixel.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "teacher/Png.h"

#ifdef KANSU_HAVE_ZLIB
#include <zlib.h>
#endif

namespace kansu {
namespace {

// Needs four bytes from `at` on. Each byte is widened before its shift, so a top byte of 0x80 or
// more stays unsigned; 00 00 01 2C gives 300.
std::uint32_t BigEndian(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 |
         std::uint32_t{bytes[at + 2]} << 8 | bytes[at + 3];
}

// `crc` is the value stored in the file; Decode works out its own over type and data to compare.
struct Chunk {
  std::string type;
  std::vector<std::uint8_t> data;
  std::uint32_t crc;
};

std::vector<Chunk> Chunks(const std::vector<std::uint8_t>& png) {
  std::vector<Chunk> chunks;
  // Starts past the 8-byte signature. The 12 bytes are length, type and CRC, so an empty IEND at
  // the very end still fits; an IHDR of 13 data bytes moves `at` from 8 to 33.
  for (std::size_t at = 8; at + 12 <= png.size();) {
    const std::uint32_t size = BigEndian(png, at);
    Chunk chunk{std::string(png.begin() + at + 4, png.begin() + at + 8),
                std::vector<std::uint8_t>(png.begin() + at + 8, png.begin() + at + 8 + size),
                BigEndian(png, at + 8 + size)};
    chunks.push_back(std::move(chunk));
    at += 12 + size;
  }
  return chunks;
}

#ifdef KANSU_HAVE_ZLIB
// The image the PNG holds, undoing its rows' filters (none, sub and up: what the encoder uses;
// any other makes the test fail).
PixelImage Decode(const std::vector<std::uint8_t>& png) {
  const std::vector<Chunk> chunks = Chunks(png);
  EXPECT_EQ(chunks.front().type, "IHDR");
  const int width = static_cast<int>(BigEndian(chunks.front().data, 0));
  const int height = static_cast<int>(BigEndian(chunks.front().data, 4));
  // Eight bits a channel and colour type 2, plain RGB: the three bytes a pixel that the row size
  // below counts on.
  EXPECT_EQ(chunks.front().data[8], 8);
  EXPECT_EQ(chunks.front().data[9], 2);
  std::vector<std::uint8_t> compressed;
  for (const Chunk& chunk : chunks) {
    std::vector<std::uint8_t> covered(chunk.type.begin(), chunk.type.end());
    covered.insert(covered.end(), chunk.data.begin(), chunk.data.end());
    const auto crc = static_cast<std::uint32_t>(
        crc32(0, covered.data(), static_cast<uInt>(covered.size())));
    EXPECT_EQ(chunk.crc, crc) << chunk.type;
    // The IDAT chunks together hold one zlib stream, which may be cut anywhere, so they are joined
    // before inflating.
    if (chunk.type == "IDAT") compressed.insert(compressed.end(), chunk.data.begin(), chunk.data.end());
  }
  EXPECT_EQ(chunks.back().type, "IEND");
  const std::size_t row = static_cast<std::size_t>(width) * 3;
  // Each row has its filter byte in front: 300 by 2 pixels take 2 × 901 = 1802 bytes.
  std::vector<std::uint8_t> raw((row + 1) * height);
  // Goes in as the room in `raw` and comes out as the bytes written, so a stream that is too short
  // shows in the second check.
  uLongf size = raw.size();
  EXPECT_EQ(uncompress(raw.data(), &size, compressed.data(), compressed.size()), Z_OK);
  EXPECT_EQ(size, raw.size());
  PixelImage image(width, height, 0);
  // The first row has none above it, and the format counts that as zeros.
  std::vector<std::uint8_t> above(row, 0), line(row);
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* in = &raw[y * (row + 1)];
    for (std::size_t i = 0; i < row; ++i) {
      // The same channel of the pixel before, already unfiltered; zero for a row's first pixel.
      const std::uint8_t left = i >= 3 ? line[i - 3] : 0;
      switch (in[0]) {
        case 0: line[i] = in[1 + i]; break;
        // Filters add modulo 256, hence the cast: 250 + 10 gives 4.
        case 1: line[i] = static_cast<std::uint8_t>(in[1 + i] + left); break;
        case 2: line[i] = static_cast<std::uint8_t>(in[1 + i] + above[i]); break;
        default: ADD_FAILURE() << "filter " << int{in[0]}; return image;
      }
    }
    for (int x = 0; x < width; ++x) {
      image.Set(x, y, PixelImage::ToPixel(Rgb(line[x * 3], line[x * 3 + 1], line[x * 3 + 2])));
    }
    above = line;
  }
  return image;
}

TEST(Png, ReadsBackPixelForPixel) {
  // Flat stretches, runs longer than deflate's longest copy, and noise.
  std::mt19937 random(7);
  for (const auto& [width, height] : {std::pair{1, 1}, {300, 2}, {97, 61}, {1000, 3}}) {
    PixelImage image(width, height, 0xC0FFC0);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        // Noise comes in stretches of 13 pixels: on row 0, x from 0 to 12, then again from 39. Its
        // top byte is fixed because the PNG carries colour only, while whole pixels are compared.
        if ((x / 13 + y) % 3 == 0) image.Set(x, y, 0xFF000000u | (random() & 0xFFFFFFu));
        else if (y % 2) image.Set(x, y, PixelImage::ToPixel(0x008000));
      }
    }
    const PixelImage read = Decode(EncodePng(image));
    ASSERT_EQ(read.Width(), width);
    ASSERT_EQ(read.Height(), height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) ASSERT_EQ(read.At(x, y), image.At(x, y)) << x << "," << y;
    }
  }
}
#endif

TEST(Png, ShrinksAFlatPicture) {
  // The window's picture at twice its pixels is mostly flat colour: far under its raw size.
  PixelImage image(2000, 1000, 0xC0FFC0);
  for (int x = 100; x < 1900; ++x) image.Set(x, 500, PixelImage::ToPixel(0x0000FF));
  const std::vector<std::uint8_t> png = EncodePng(image);
  // A fiftieth of the raw 6,000,000 bytes: 120,000.
  EXPECT_LT(png.size(), 2000u * 1000u * 3u / 50u);
  // Chunks skips the signature unread, so it is checked here.
  EXPECT_EQ(std::vector<std::uint8_t>(png.begin(), png.begin() + 8),
            (std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
}

}  // namespace
}  // namespace kansu
