/*
 * Checks two functions that work on a font held in memory: one finds the byte range of its "glyf"
 * table, the other splits the pages of a range into mappings of their own. The first is fed small
 * directories built byte by byte, with offsets and lengths that may not fit the buffer. The second
 * runs on a real temporary file mapped read-only, whose bytes are then compared with those
 * written.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/OutlinePages.h"

namespace kansu {
namespace {

using Bytes = std::vector<unsigned char>;

void PutBigEndian(Bytes& bytes, std::size_t at, std::uint32_t value, int size) {
  // Writes the lowest byte last and works back towards `at`, shifting `value` down by eight bits
  // each step.
  for (int i = size - 1; i >= 0; --i, value >>= 8)
    bytes[at + i] = static_cast<unsigned char>(value);
}

// A font's table directory naming `tables` (tag, offset, length) in `size` bytes.
struct Table {
  const char* tag;
  std::uint32_t offset, length;
};
// `claimed` goes into the header as given, apart from how many entries are written, so a directory
// can promise more tables than it holds.
Bytes Directory(std::size_t size, std::uint16_t claimed, std::vector<Table> tables) {
  Bytes bytes(size, 0);
  PutBigEndian(bytes, 0, 0x00010000, 4);
  PutBigEndian(bytes, 4, claimed, 2);
  for (std::size_t i = 0; i < tables.size(); ++i) {
    const std::size_t at = 12 + 16 * i;
    // An entry that would not fit whole is dropped: in 40 bytes the second would end at 12 + 16 +
    // 16 = 44, so only the first is written.
    if (at + 16 > size) break;
    for (int c = 0; c < 4; ++c) bytes[at + c] = static_cast<unsigned char>(tables[i].tag[c]);
    PutBigEndian(bytes, at + 8, tables[i].offset, 4);
    PutBigEndian(bytes, at + 12, tables[i].length, 4);
  }
  return bytes;
}

TEST(OutlineBytes, FindsTheOutlinesOnlyWhereTheDirectoryAndTheBytesHoldThem) {
  // `to` is one past the last byte, 64 + 100 = 164 in the first row; 0, 0 stands for no outlines.
  // In the row that wraps, 200 + 0xFFFFFF80 is 72 in 32 bits, which would seem to lie within the
  // 300 bytes.
  const struct {
    const char* what;
    Bytes font;
    std::size_t from, to;
  } cases[] = {
      {"after another table", Directory(300, 2, {{"cmap", 44, 20}, {"glyf", 64, 100}}), 64, 164},
      {"to the last byte", Directory(300, 1, {{"glyf", 200, 100}}), 200, 300},
      {"one byte past the end", Directory(300, 1, {{"glyf", 200, 101}}), 0, 0},
      {"beyond the end", Directory(300, 1, {{"glyf", 400, 4}}), 0, 0},
      {"a length that wraps round", Directory(300, 1, {{"glyf", 200, 0xFFFFFF80}}), 0, 0},
      {"none", Directory(300, 2, {{"cmap", 44, 20}, {"loca", 64, 100}}), 0, 0},
      {"more tables claimed than there are bytes", Directory(44, 900, {{"cmap", 20, 4}}), 0, 0},
      {"listed past a directory cut short", Directory(40, 2, {{"cmap", 20, 4}, {"glyf", 30, 4}}), 0,
       0},
      {"fewer bytes than a directory", Bytes(8, 0), 0, 0},
  };
  for (const auto& c : cases) {
    const ByteRange range = OutlineBytes(c.font.data(), c.font.size());
    EXPECT_EQ(range.from, c.from) << c.what;
    EXPECT_EQ(range.to, c.to) << c.what;
  }
}

// A file in the test's own folder, mapped read-only as the font is.
class MappedFile {
 public:
  explicit MappedFile(const Bytes& bytes) {
    std::string folder = testing::TempDir() + "outline-pages-XXXXXX";
    EXPECT_NE(mkdtemp(folder.data()), nullptr);
    // Copied only now, since mkdtemp writes the name it chose over the X's in place.
    folder_ = folder;
    path_ = folder + "/font";
    const int out = open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    EXPECT_EQ(write(out, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    close(out);
    const int in = open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    mapping_ = mmap(nullptr, bytes.size(), PROT_READ, MAP_PRIVATE, in, 0);
    // The mapping stays valid after its descriptor is closed.
    close(in);
    size_ = bytes.size();
  }
  ~MappedFile() {
    // One munmap over the whole length also removes a range that has been split into several
    // mappings.
    if (mapping_ != MAP_FAILED) munmap(mapping_, size_);
    unlink(path_.c_str());
    rmdir(folder_.c_str());
  }
  const unsigned char* Bytes() const {
    return mapping_ == MAP_FAILED ? nullptr : static_cast<const unsigned char*>(mapping_);
  }

 private:
  std::string folder_, path_;
  void* mapping_ = MAP_FAILED;
  std::size_t size_ = 0;
};

// The pages split into mappings of their own read exactly as the file holds them, whatever the
// group, for ranges that start and end inside a page, on a page's edge, or hold less than one.
TEST(SeparatePages, LeavesEveryByteAsTheFileHoldsIt) {
  const long page = sysconf(_SC_PAGESIZE);
  ASSERT_GT(page, 0);
  // Not a whole number of pages, so the file ends inside its last page.
  const std::size_t size = static_cast<std::size_t>(page) * 40 + 123;
  Bytes bytes(size);
  for (std::size_t i = 0; i < size; ++i)
    bytes[i] = static_cast<unsigned char>(i * 2654435761u >> 13);
  const auto p = static_cast<std::size_t>(page);
  // The last three rows are a group of no pages, an empty range at the end of the file, and a
  // range whose end comes before its start.
  const struct {
    std::size_t from, to, pagesEach;
  } cases[] = {{100, size, 4},
               {0, size, 1},
               {p, 30 * p, 2},
               {p + 1, p + 2, 1},
               {3 * p - 1, 9 * p + 7, 3},
               {5, size, 0},
               {size, size, 4},
               {7 * p, 2 * p, 1}};
  for (const auto& c : cases) {
    // Mapped afresh for each row, so no row starts with pages an earlier one split.
    const MappedFile file(bytes);
    ASSERT_NE(file.Bytes(), nullptr);
    SeparatePages(file.Bytes(), {c.from, c.to}, c.pagesEach);
    std::size_t differ = 0;
    for (std::size_t i = 0; i < size; ++i) differ += file.Bytes()[i] != bytes[i];
    EXPECT_EQ(differ, 0u) << c.from << " … " << c.to << " in groups of " << c.pagesEach;
  }
}

}  // namespace
}  // namespace kansu
