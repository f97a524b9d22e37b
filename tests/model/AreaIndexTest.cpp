#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "model/AreaTable.h"

namespace kansu {
namespace {

TEST(AreaIndexOf, DistancesInTheTableGiveTheirEntryRoundedHalfToEven) {
  const struct {
    double x;
    int index;
  } cases[] = {
      {0, 0},
      {0.5, 1},
      {7.5, 15},
      {15, 30},
      {16, 32},
      // Halves of an entry go to the even one: 0.5 → 0, 1.5 → 2, 2.5 → 2 (not 3), −0.5 → 0,
      // which is in the table, and 32.5 → 32, the last entry.
      {0.25, 0},
      {0.75, 2},
      {1.25, 2},
      {-0.25, 0},
      {16.25, 32},
  };
  for (const auto& c : cases) EXPECT_EQ(AreaIndexOf(c.x), std::optional<int>(c.index)) << c.x;
}

TEST(AreaIndexOf, DistancesBeyondTheTableOrNotFiniteHaveNoEntry) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  for (const double x :
       {-0.5, -1.0, 16.5, 16.75, 17.0, 1e300, -1e300, std::numeric_limits<double>::max(), kInfinity,
        -kInfinity, std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_EQ(AreaIndexOf(x), std::nullopt) << x;
  }
}

}  // namespace
}  // namespace kansu
