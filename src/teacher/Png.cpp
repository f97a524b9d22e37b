#include "teacher/Png.h"

#include <array>
#include <cstdlib>
#include <string_view>

namespace kansu {

namespace {

constexpr int kBytesPerPixel = 3;

std::array<std::uint32_t, 256> CrcTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

std::uint32_t Crc(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0xFFFFFFFFu) {
  static const std::array<std::uint32_t, 256> table = CrcTable();
  for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return crc;
}

std::uint32_t Adler32(const std::vector<std::uint8_t>& data) {
  constexpr std::uint32_t kMod = 65521;
  std::uint32_t a = 1, b = 0;
  for (std::size_t i = 0; i < data.size();) {
    // 5552 bytes at most between two reductions keep b within 32 bits.
    const std::size_t end = std::min(data.size(), i + 5552);
    for (; i < end; ++i) {
      a += data[i];
      b += a;
    }
    a %= kMod;
    b %= kMod;
  }
  return b << 16 | a;
}

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void PutChunk(std::vector<std::uint8_t>& out, std::string_view type,
              const std::vector<std::uint8_t>& data) {
  PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = out.size();
  out.insert(out.end(), type.begin(), type.end());
  out.insert(out.end(), data.begin(), data.end());
  PutBigEndian(out, Crc(out.data() + start, out.size() - start) ^ 0xFFFFFFFFu);
}

// Deflate's bits, the first bit in the lowest bit of each byte.
class BitWriter {
 public:
  explicit BitWriter(std::vector<std::uint8_t>& out) : out_(out) {}
  void Bits(std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) Bit(value >> i & 1);
  }
  // A Huffman code goes out from its highest bit down.
  void Code(std::uint32_t code, int length) {
    for (int i = length - 1; i >= 0; --i) Bit(code >> i & 1);
  }
  void Flush() {
    if (used_ > 0) out_.push_back(current_);
    current_ = 0;
    used_ = 0;
  }

 private:
  void Bit(std::uint32_t bit) {
    current_ = static_cast<std::uint8_t>(current_ | bit << used_);
    if (++used_ == 8) Flush();
  }
  std::vector<std::uint8_t>& out_;
  std::uint8_t current_ = 0;
  int used_ = 0;
};

// A literal byte, the end of the block (256) or a length code (257 …) in the fixed code.
void PutSymbol(BitWriter& bits, int symbol) {
  if (symbol < 144) bits.Code(0x30 + symbol, 8);
  else if (symbol < 256) bits.Code(0x190 + (symbol - 144), 9);
  else if (symbol < 280) bits.Code(symbol - 256, 7);
  else bits.Code(0xC0 + (symbol - 280), 8);
}

constexpr std::array<int, 29> kLengthBase{3,  4,  5,  6,  7,  8,  9,  10, 11,  13,
                                          15, 17, 19, 23, 27, 31, 35, 43, 51,  59,
                                          67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLengthExtra{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                           2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};

// A copy of the byte before, `length` (3 … 258) times: a length and distance 1.
void PutRun(BitWriter& bits, int length) {
  int code = 28;
  while (kLengthBase[code] > length) --code;
  PutSymbol(bits, 257 + code);
  bits.Bits(static_cast<std::uint32_t>(length - kLengthBase[code]), kLengthExtra[code]);
  bits.Code(0, 5);  // distance code 0: one byte back
}

std::vector<std::uint8_t> Deflate(const std::vector<std::uint8_t>& data) {
  std::vector<std::uint8_t> out{0x78, 0x01};  // zlib: deflate, 32 KiB window, no dictionary
  BitWriter bits(out);
  bits.Bits(1, 1);  // the last block
  bits.Bits(1, 2);  // fixed codes
  std::size_t i = 0;
  while (i < data.size()) {
    std::size_t run = 0;
    if (i > 0) {
      while (i + run < data.size() && run < 258 && data[i + run] == data[i - 1]) ++run;
    }
    if (run >= 3) {
      PutRun(bits, static_cast<int>(run));
      i += run;
    } else {
      PutSymbol(bits, data[i]);
      ++i;
    }
  }
  PutSymbol(bits, 256);
  bits.Flush();
  PutBigEndian(out, Adler32(data));
  return out;
}

// Each row with the filter of the three (none, sub, up) that leaves the smallest differences,
// as most encoders choose: flat rows and rows like the one above become runs of zeros.
std::vector<std::uint8_t> FilteredRows(const PixelImage& image) {
  const std::size_t rowBytes = static_cast<std::size_t>(image.Width()) * kBytesPerPixel;
  std::vector<std::uint8_t> out;
  out.reserve((rowBytes + 1) * static_cast<std::size_t>(image.Height()));
  std::vector<std::uint8_t> above(rowBytes, 0), row(rowBytes);
  std::array<std::vector<std::uint8_t>, 3> filtered;
  for (auto& candidate : filtered) candidate.resize(rowBytes);
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      const PixelImage::Pixel pixel = image.At(x, y);
      row[x * 3] = static_cast<std::uint8_t>(pixel >> 16);
      row[x * 3 + 1] = static_cast<std::uint8_t>(pixel >> 8);
      row[x * 3 + 2] = static_cast<std::uint8_t>(pixel);
    }
    std::array<long, 3> cost{};
    for (std::size_t i = 0; i < rowBytes; ++i) {
      const std::uint8_t left = i >= kBytesPerPixel ? row[i - kBytesPerPixel] : 0;
      filtered[0][i] = row[i];
      filtered[1][i] = static_cast<std::uint8_t>(row[i] - left);
      filtered[2][i] = static_cast<std::uint8_t>(row[i] - above[i]);
      for (int f = 0; f < 3; ++f) cost[f] += std::abs(static_cast<std::int8_t>(filtered[f][i]));
    }
    int best = 0;
    for (int f = 1; f < 3; ++f) {
      if (cost[f] < cost[best]) best = f;
    }
    out.push_back(static_cast<std::uint8_t>(best));
    out.insert(out.end(), filtered[best].begin(), filtered[best].end());
    above.swap(row);
  }
  return out;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const PixelImage& image) {
  std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> header;
  PutBigEndian(header, static_cast<std::uint32_t>(image.Width()));
  PutBigEndian(header, static_cast<std::uint32_t>(image.Height()));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, adaptive, no interlace
  PutChunk(out, "IHDR", header);
  PutChunk(out, "IDAT", Deflate(FilteredRows(image)));
  PutChunk(out, "IEND", {});
  return out;
}

}  // namespace kansu
