#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kansu {

// The checks a TrueType font must pass before stb_truetype reads it. stb_truetype follows every
// offset and count in the file as it stands, so a file cut short or with damaged tables would
// make it read outside the bytes (or fail an assertion). Open() checks the table directory and
// every table it reads against the size of the file; the outline of each glyph is checked when
// the glyph is first wanted, so that the several megabytes of outlines need not be read at start.
class FontTables {
 public:
  // Checks the font whose table directory starts at `start` in the `size` bytes at `data`.
  // False, with the reason in `error`, when the font is damaged or of a kind the program cannot
  // draw with (only TrueType outlines with a Unicode character map).
  bool Open(const unsigned char* data, std::size_t size, std::size_t start, std::string* error);

  int GlyphCount() const { return glyphCount_; }

  // True when the glyph is one of the font's and its outline lies within its place in the file
  // and is made as stb_truetype can read it (components of a compound glyph included).
  bool GlyphSound(int glyph) const;

 private:
  // How many simple glyphs a glyph is drawn from (1 for a simple one, or one without an
  // outline), or one of these when that is not known yet or the glyph is damaged.
  static constexpr std::int16_t kNotYetKnown = 0, kBeingChecked = -1, kDamaged = -2;
  int SimpleParts(int glyph) const;  // kept once worked out
  int CountSimpleParts(int glyph) const;
  bool CheckCharacterMap(std::size_t cmap, std::size_t cmapEnd, std::string* error) const;

  const unsigned char* data_ = nullptr;
  std::size_t glyf_ = 0;        // byte offset of the outlines
  std::size_t glyfLength_ = 0;  // bytes
  std::size_t loca_ = 0;        // byte offset of the outlines' index
  bool longOffsets_ = false;    // the index holds 32-bit offsets rather than 16-bit halves
  int glyphCount_ = 0;
  mutable std::vector<std::int16_t> simpleParts_;  // per glyph; a few hundred at most
};

}  // namespace kansu
