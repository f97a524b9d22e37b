#pragma once

#include <cstddef>

namespace kansu {

// The byte range of a TrueType font's outlines (its 'glyf' table) in the file's bytes, or an
// empty range when the table directory names none that lies inside them.
struct ByteRange {
  std::size_t from = 0;
  std::size_t to = 0;
};
ByteRange OutlineBytes(const unsigned char* font, std::size_t size);

// Splits a read-only file mapping's pages in `range` into mappings of `pagesEach` pages: at a
// fault on a page of a file the kernel maps up to 16 of its neighbours as well (fault-around),
// stopping only at the end of a mapping, so a glyph's outline, a few hundred bytes on one page,
// otherwise brings 64 KiB into the program's resident memory. Every other group of pages is
// marked for random access, which makes it a mapping of its own; the bytes stay as they are.
void SeparatePages(const unsigned char* mapping, ByteRange range, std::size_t pagesEach);

}  // namespace kansu
