#include <gtest/gtest.h>

#include "board/RedundantDrawFilter.h"

namespace kansu {
namespace {

constexpr PixelRect kKeptReach{10, 10, 20, 20};
constexpr PixelRect kNewReach{0, 0, 5, 5};

// A draw is left out only when its earlier copy is known, of the same colour and untouched
// since within its reach; the earlier copy's reach is taken as long as it is known, and
// otherwise the reach is found anew.
TEST(RedundantDrawFilter, LeavesOutOnlyAnUntouchedCopyOfTheSameColour) {
  struct Case {
    const char* what;
    DrawingHistory::Earlier earlier;
    PixelRect changeAfter;  // noted at order 8
    bool changesNothing;
    bool reachAnew;
  } const cases[] = {
      {"no copy kept", {0, false, {}}, {}, false, true},
      {"an untouched copy", {7, true, kKeptReach}, {}, true, false},
      {"a copy of another colour", {7, false, kKeptReach}, {}, false, false},
      {"a copy changed over since", {7, true, kKeptReach}, {19, 19, 30, 30}, false, false},
      {"a change beside the copy", {7, true, kKeptReach}, {20, 10, 30, 20}, true, false},
      {"a copy from before the changes known", {2, true, kKeptReach}, {}, false, true},
  };
  for (const Case& c : cases) {
    RedundantDrawFilter filter;
    filter.ForgetChanges(5);  // the picture was cleared before operation 5
    filter.NoteChange(6, {100, 100, 110, 110});
    filter.NoteChange(8, c.changeAfter);
    int reachesFound = 0;
    const RedundantDrawFilter::Verdict verdict = filter.Judge(c.earlier, [&] {
      ++reachesFound;
      return kNewReach;
    });
    EXPECT_EQ(verdict.changesNothing, c.changesNothing) << c.what;
    EXPECT_EQ(reachesFound, c.reachAnew ? 1 : 0) << c.what;
    const PixelRect expected = c.reachAnew ? kNewReach : kKeptReach;
    EXPECT_EQ(verdict.reach.left, expected.left) << c.what;
    EXPECT_EQ(verdict.reach.bottom, expected.bottom) << c.what;
  }
}

}  // namespace
}  // namespace kansu
