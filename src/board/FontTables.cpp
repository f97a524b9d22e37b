#include "board/FontTables.h"

#include <cstring>

namespace kansu {

namespace {

// Big-endian reads; the caller has checked that the bytes lie inside the file.
unsigned U16(const unsigned char* p) { return static_cast<unsigned>(p[0] << 8 | p[1]); }
int S16(const unsigned char* p) { return static_cast<std::int16_t>(U16(p)); }
std::uint32_t U32(const unsigned char* p) {
  return static_cast<std::uint32_t>(U16(p)) << 16 | U16(p + 2);
}

// A table found in the directory: its place in the file, in bytes.
struct Table {
  std::size_t offset = 0;
  std::size_t length = 0;
  bool found = false;
};

bool Fail(std::string* error, const char* reason) {
  if (error) *error = reason;
  return false;
}

// Flags of a simple glyph's points and of a compound glyph's components.
constexpr unsigned kXShort = 0x02, kYShort = 0x04, kRepeat = 0x08, kXSame = 0x10, kYSame = 0x20;
constexpr unsigned kArgsAreWords = 0x01, kArgsAreOffsets = 0x02, kHasScale = 0x08,
                   kMoreComponents = 0x20, kHasXYScale = 0x40, kHasTwoByTwo = 0x80;
// stb_truetype makes a compound glyph's shape by making each component's anew, nested to any
// depth: a loop of components would never end, and a few components used many times over
// would take for ever. Real fonts draw a compound glyph from a handful of simple ones.
constexpr int kMostSimpleParts = 256;

}  // namespace

bool FontTables::Open(const unsigned char* data, std::size_t size, std::size_t start,
                      std::string* error) {
  data_ = data;
  if (start > size || size - start < 12) return Fail(error, "the font file is cut short");
  const unsigned tableCount = U16(data + start + 4);
  const std::size_t directory = start + 12;
  if ((size - directory) / 16 < tableCount) return Fail(error, "the font file is cut short");

  const auto find = [&](const char* tag) {
    Table table;
    for (unsigned i = 0; i < tableCount; ++i) {
      const unsigned char* entry = data + directory + 16 * std::size_t{i};
      // stb_truetype takes the first entry of a tag; so does this.
      if (std::memcmp(entry, tag, 4) != 0) continue;
      table.offset = U32(entry + 8);
      table.length = U32(entry + 12);
      table.found = table.offset <= size && table.length <= size - table.offset;
      return table;
    }
    return table;
  };
  const Table head = find("head"), hhea = find("hhea"), hmtx = find("hmtx"), maxp = find("maxp"),
              cmap = find("cmap"), loca = find("loca"), glyf = find("glyf");
  for (const Table* table : {&head, &hhea, &hmtx, &maxp, &cmap, &loca, &glyf}) {
    if (!table->found) {
      return Fail(error,
                  "the font file is damaged or cut short (a table is missing or lies "
                  "beyond the end of the file)");
    }
  }

  // The font header: its magic number, the size of the em square and the kind of glyph index.
  if (head.length < 54 || U32(data + head.offset + 12) != 0x5F0F3CF5u) {
    return Fail(error, "the font's header is damaged");
  }
  const unsigned unitsPerEm = U16(data + head.offset + 18);
  const unsigned indexFormat = U16(data + head.offset + 50);
  if (unitsPerEm < 16 || unitsPerEm > 16384 || indexFormat > 1) {
    return Fail(error, "the font's header is damaged");
  }
  longOffsets_ = indexFormat == 1;

  if (maxp.length < 6 || U16(data + maxp.offset + 4) == 0) {
    return Fail(error, "the font's glyph count is damaged");
  }
  glyphCount_ = static_cast<int>(U16(data + maxp.offset + 4));
  const auto glyphs = static_cast<std::size_t>(glyphCount_);

  // Horizontal metrics: full entries for the first glyphs, side bearings only for the rest.
  if (hhea.length < 36 || U16(data + hhea.offset) != 1) {
    return Fail(error, "the font's horizontal header is damaged");
  }
  const unsigned fullMetrics = U16(data + hhea.offset + 34);
  if (fullMetrics == 0 || fullMetrics > glyphs ||
      hmtx.length < 4 * std::size_t{fullMetrics} + 2 * (glyphs - fullMetrics)) {
    return Fail(error, "the font's horizontal metrics are damaged");
  }

  // The index of the outlines: one offset per glyph and one for the end, never going back and
  // never beyond the outlines.
  glyf_ = glyf.offset;
  glyfLength_ = glyf.length;
  loca_ = loca.offset;
  const std::size_t entry = longOffsets_ ? 4 : 2;
  if (loca.length / entry < glyphs + 1) return Fail(error, "the font's glyph index is damaged");
  std::size_t previous = 0;
  for (std::size_t i = 0; i <= glyphs; ++i) {
    const unsigned char* p = data + loca_ + i * entry;
    const std::size_t offset = longOffsets_ ? U32(p) : 2 * std::size_t{U16(p)};
    if (offset < previous || offset > glyfLength_) {
      return Fail(error, "the font's glyph index is damaged");
    }
    previous = offset;
  }

  if (!CheckCharacterMap(cmap.offset, cmap.offset + cmap.length, error)) return false;
  simpleParts_.assign(glyphs, kNotYetKnown);
  // The glyph every missing character is drawn with.
  if (!GlyphSound(0)) return Fail(error, "the font's outlines are damaged");
  return true;
}

bool FontTables::CheckCharacterMap(std::size_t cmap, std::size_t cmapEnd,
                                   std::string* error) const {
  const auto damaged = [&] { return Fail(error, "the font's character map is damaged"); };
  if (cmapEnd - cmap < 4) return damaged();
  const unsigned records = U16(data_ + cmap + 2);
  if ((cmapEnd - cmap - 4) / 8 < records) return damaged();

  // The subtable stb_truetype reads: the last one for Unicode (Windows BMP or full, or any
  // Unicode platform encoding).
  std::size_t chosen = 0;
  for (unsigned i = 0; i < records; ++i) {
    const unsigned char* record = data_ + cmap + 4 + 8 * std::size_t{i};
    const unsigned platform = U16(record), encoding = U16(record + 2);
    if (platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10))) {
      chosen = U32(record + 4);
      if (chosen == 0 || chosen >= cmapEnd - cmap) return damaged();
    }
  }
  if (chosen == 0) return Fail(error, "the font has no Unicode character map");
  const std::size_t map = cmap + chosen;
  const std::size_t room = cmapEnd - map;  // bytes from the subtable to the end of the table
  if (room < 2) return damaged();
  const unsigned char* p = data_ + map;

  switch (U16(p)) {
    case 0: {  // one byte per character code
      if (room < 6) return damaged();
      const unsigned length = U16(p + 2);
      return length >= 6 && length <= room ? true : damaged();
    }
    case 4: {  // segments of character codes, found by binary search
      if (room < 14) return damaged();
      const unsigned segments = U16(p + 6) / 2;
      if (segments == 0 || room < 16 + 8 * std::size_t{segments}) return damaged();
      // stb_truetype's search trusts these three; they must be the ones the segment count gives.
      unsigned power = 1, log2 = 0;
      while (power * 2 <= segments) {
        power *= 2;
        ++log2;
      }
      if (U16(p + 8) / 2 != power || U16(p + 10) != log2 || U16(p + 12) / 2 != segments - power) {
        return damaged();
      }
      for (std::size_t item = 0; item < segments; ++item) {
        const unsigned end = U16(p + 14 + 2 * item);
        const unsigned first = U16(p + 16 + 2 * segments + 2 * item);
        const std::size_t rangeAt = 16 + 6 * std::size_t{segments} + 2 * item;
        const unsigned rangeOffset = U16(p + rangeAt);
        // A segment with a range offset reads its glyphs from an array; the last one it can
        // read must lie inside the table.
        if (rangeOffset != 0 && first <= end &&
            rangeAt + rangeOffset + 2 * std::size_t{end - first} + 2 > room) {
          return damaged();
        }
      }
      return true;
    }
    case 6: {  // one run of character codes
      if (room < 10) return damaged();
      return 10 + 2 * std::size_t{U16(p + 8)} <= room ? true : damaged();
    }
    case 12:
    case 13: {  // groups of character codes
      if (room < 16) return damaged();
      return (room - 16) / 12 >= U32(p + 12) ? true : damaged();
    }
    default: return Fail(error, "the font's character map is of a kind the program cannot read");
  }
}

bool FontTables::GlyphSound(int glyph) const {
  if (glyph < 0 || glyph >= glyphCount_) return false;
  return SimpleParts(glyph) > 0;
}

int FontTables::SimpleParts(int glyph) const {
  std::int16_t& parts = simpleParts_[static_cast<std::size_t>(glyph)];
  if (parts == kNotYetKnown) {
    parts = kBeingChecked;  // a component that leads back here is a loop
    parts = static_cast<std::int16_t>(CountSimpleParts(glyph));
  }
  return parts;
}

int FontTables::CountSimpleParts(int glyph) const {
  const std::size_t entry = longOffsets_ ? 4 : 2;
  const unsigned char* index = data_ + loca_ + static_cast<std::size_t>(glyph) * entry;
  const std::size_t begin = longOffsets_ ? U32(index) : 2 * std::size_t{U16(index)};
  const std::size_t end = longOffsets_ ? U32(index + 4) : 2 * std::size_t{U16(index + 2)};
  if (begin == end) return 1;  // a glyph with no outline, such as the blank
  const std::size_t length = end - begin;
  // The header: the number of contours and the bounding box.
  if (length < 10) return kDamaged;
  const unsigned char* g = data_ + glyf_ + begin;
  if (S16(g + 2) > S16(g + 6) || S16(g + 4) > S16(g + 8)) return kDamaged;
  const int contours = S16(g);
  std::size_t at = 10;

  if (contours == 0) return 1;
  if (contours > 0) {
    // The last point of each contour, in increasing order; the instructions; then the points'
    // flags, x and y, each as long as the flags say.
    if (length < at + 2 * std::size_t(contours) + 2) return kDamaged;
    int points = 0;
    for (int c = 0; c < contours; ++c) {
      const int last = static_cast<int>(U16(g + at + 2 * c));
      if (last < points) return kDamaged;
      points = last + 1;
    }
    at += 2 * std::size_t(contours);
    at += 2 + U16(g + at);
    std::size_t xBytes = 0, yBytes = 0;
    for (int i = 0; i < points;) {
      if (at >= length) return kDamaged;
      const unsigned flags = g[at++];
      int times = 1;
      if (flags & kRepeat) {
        if (at >= length) return kDamaged;
        times += g[at++];
      }
      for (; times > 0 && i < points; --times, ++i) {
        xBytes += (flags & kXShort) ? 1 : (flags & kXSame) ? 0 : 2;
        yBytes += (flags & kYShort) ? 1 : (flags & kYSame) ? 0 : 2;
      }
    }
    return at + xBytes + yBytes <= length ? 1 : kDamaged;
  }

  // A compound glyph: components, each placed by an offset (stb_truetype reads no other kind)
  // and scaled or not, each a sound glyph itself.
  int parts = 0;
  for (bool more = true; more;) {
    if (length < at + 4) return kDamaged;
    const unsigned flags = U16(g + at);
    const unsigned component = U16(g + at + 2);
    at += 4;
    if (!(flags & kArgsAreOffsets)) return kDamaged;
    at += (flags & kArgsAreWords) ? 4 : 2;
    at += (flags & kHasScale) ? 2 : (flags & kHasXYScale) ? 4 : (flags & kHasTwoByTwo) ? 8 : 0;
    if (at > length) return kDamaged;
    if (static_cast<int>(component) >= glyphCount_) return kDamaged;
    const int inner = SimpleParts(static_cast<int>(component));
    if (inner <= 0) return kDamaged;
    parts += inner;
    if (parts > kMostSimpleParts) return kDamaged;
    more = (flags & kMoreComponents) != 0;
  }
  return parts;
}

}  // namespace kansu
