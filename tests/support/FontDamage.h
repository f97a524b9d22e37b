#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kansu::test {

using Bytes = std::vector<unsigned char>;

// A copy of the bytes of the installed Japanese font file, to damage; the test fails if there
// is none.
Bytes InstalledFontBytes();

// Where a table of a font file lies, read from its directory: offset and length in bytes.
struct TablePlace {
  std::size_t offset, length;
};
TablePlace TableOf(const Bytes& font, const char* tag);

// The 32-bit big-endian number at byte `at`.
std::uint32_t BigEndian32(const Bytes& bytes, std::size_t at);

// Overwrites the bytes of `place` with random ones, the same for the same seed.
void Scribble(Bytes& bytes, TablePlace place, std::uint32_t seed);

}  // namespace kansu::test
