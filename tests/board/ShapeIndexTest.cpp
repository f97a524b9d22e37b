#include <gtest/gtest.h>

#include <cstdint>

#include "board/ShapeIndex.h"

namespace kansu {
namespace {

// Hashes that differ only in their low bits or only in their high bits, and 0 (the table's
// mark of an empty entry), each keep their own slot through the table's growth, and a
// cleared table finds none of them, then takes them again.
TEST(ShapeIndex, KeepsEverySlotThroughGrowthAndClear) {
  ShapeIndex index;
  constexpr int kCount = 1000;
  const auto hashOf = [](int i) -> std::uint64_t {
    return i % 2 ? static_cast<std::uint64_t>(i) << 40 : static_cast<std::uint64_t>(i) + 2;
  };
  index.At(0) = -7;
  for (int i = 0; i < kCount; ++i) {
    EXPECT_EQ(index.At(hashOf(i)), ShapeIndex::kNone);
    index.At(hashOf(i)) = i;
  }
  EXPECT_EQ(index.Find(0), -7);
  for (int i = 0; i < kCount; ++i) ASSERT_EQ(index.Find(hashOf(i)), i) << i;
  EXPECT_EQ(index.Find(std::uint64_t{12345} << 20), ShapeIndex::kNone);

  index.Clear();
  EXPECT_EQ(index.Find(0), ShapeIndex::kNone);
  for (int i = 0; i < kCount; ++i) ASSERT_EQ(index.Find(hashOf(i)), ShapeIndex::kNone) << i;
  index.At(hashOf(3)) = 30;
  EXPECT_EQ(index.Find(hashOf(3)), 30);
}

}  // namespace
}  // namespace kansu
