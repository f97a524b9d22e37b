/*
 * Copies the installed font, finds a table through the file's directory and overwrites it with
 * seeded noise.
 */
#include "FontDamage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "app/FontFile.h"

namespace kansu::test {

std::uint32_t BigEndian32(const Bytes& bytes, std::size_t at) {
  // Each byte is widened first, since one of 0x80 or more shifted by 24 would not fit an int.
  return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 |
         std::uint32_t{bytes[at + 2]} << 8 | bytes[at + 3];
}

Bytes InstalledFontBytes() {
  FontFile file;
  std::string error;
  if (!FindJapaneseFont(file, error)) {
    ADD_FAILURE() << error;
    return {};
  }
  return Bytes(file.bytes.data(), file.bytes.data() + file.bytes.size());
}

TablePlace TableOf(const Bytes& font, const char* tag) {
  const std::size_t count = font.size() < 12 ? 0 : std::size_t{font[4]} << 8 | font[5];
  // Entries of 16 bytes start at byte 12, and the second test keeps a cut-off one from being read:
  // 40 bytes hold one entry, whatever the count says.
  for (std::size_t i = 0; i < count && 12 + 16 * (i + 1) <= font.size(); ++i) {
    const std::size_t entry = 12 + 16 * i;
    if (std::memcmp(&font[entry], tag, 4) == 0) {
      return {BigEndian32(font, entry + 8), BigEndian32(font, entry + 12)};
    }
  }
  ADD_FAILURE() << "the font has no table " << tag;
  return {0, 0};
}

void Scribble(Bytes& bytes, TablePlace place, std::uint32_t seed) {
  std::mt19937 random(seed);
  for (std::size_t i = place.offset; i < place.offset + place.length && i < bytes.size(); ++i) {
    bytes[i] = static_cast<unsigned char>(random());
  }
}

}  // namespace kansu::test
