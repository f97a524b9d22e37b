#include "app/OutlinePages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

namespace kansu {

namespace {

std::uint32_t BigEndian(const unsigned char* at, int bytes) {
  std::uint32_t value = 0;
  for (int i = 0; i < bytes; ++i) value = value << 8 | at[i];
  return value;
}

}  // namespace

ByteRange OutlineBytes(const unsigned char* font, std::size_t size) {
  // The offset table: a version, the number of tables, three search fields, then 16 bytes a
  // table: tag, check sum, offset, length.
  constexpr std::size_t kDirectory = 12, kEntry = 16;
  if (size < kDirectory) return {};
  const std::size_t tables = BigEndian(font + 4, 2);
  for (std::size_t i = 0; i < tables && kDirectory + (i + 1) * kEntry <= size; ++i) {
    const unsigned char* entry = font + kDirectory + i * kEntry;
    if (BigEndian(entry, 4) != 0x676C7966) continue;  // 'glyf'
    const std::size_t offset = BigEndian(entry + 8, 4);
    const std::size_t length = BigEndian(entry + 12, 4);
    if (offset > size || length > size - offset) return {};
    return {offset, offset + length};
  }
  return {};
}

void SeparatePages(const unsigned char* mapping, ByteRange range, std::size_t pagesEach) {
  const long pageSize = sysconf(_SC_PAGESIZE);
  if (pageSize <= 0 || pagesEach == 0 || range.to <= range.from) return;
  const auto page = static_cast<std::size_t>(pageSize);
  const std::size_t group = page * pagesEach;
  // From the first whole page in the range: madvise wants a page-aligned start, and the
  // mapping starts on a page.
  const std::size_t first = (range.from + page - 1) / page * page;
  for (std::size_t at = first + group; at < range.to; at += 2 * group) {
    // Read-only bytes are not changed by advice: only the kernel's bookkeeping of the mapping.
    madvise(const_cast<unsigned char*>(mapping) + at, std::min(group, range.to - at), MADV_RANDOM);
  }
}

}  // namespace kansu
