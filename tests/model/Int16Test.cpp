/*
 * Checks that conversion to 16 and 32 bits rounds to the nearest whole number, ties to the even
 * one, and stops at the type's limits.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/Int16.h"

namespace kansu {
namespace {

// Both 283.5 and 284.5 give 284. 32767.5 would round to 32768, which 16 bits cannot hold, so it
// stays at 32767; NaN gives 0.
TEST(ToInt16, RoundsHalfToEvenAndSaturates) {
  // clang-format off
  const struct {
    double value;
    std::int16_t expected;
  } cases[] = {
      {2.5, 2},          {3.5, 4},         {-2.5, -2},          {-0.5, 0},
      {0.49999, 0},      {462.375, 462},   {283.5, 284},        {284.5, 284},
      {-3.5, -4},        {32767.4, 32767}, {32767.5, 32767},    {-32768.5, -32768},
      {40000, 32767},    {-40000, -32768}, {1e300, 32767},      {-1e300, -32768},
      {std::numeric_limits<double>::infinity(), 32767},
      {-std::numeric_limits<double>::infinity(), -32768},
      {std::numeric_limits<double>::quiet_NaN(), 0},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(ToInt16(c.value), c.expected) << c.value;
}

TEST(ToInt32, RoundsHalfToEvenAndSaturates) {
  EXPECT_EQ(ToInt32(12.5), 12);
  EXPECT_EQ(ToInt32(13.5), 14);
  // 1e12 lies beyond 32 bits, so the limit comes back.
  EXPECT_EQ(ToInt32(1e12), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(ToInt32(-1e12), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(ToInt32(std::nan("")), 0);
}

}  // namespace
}  // namespace kansu
