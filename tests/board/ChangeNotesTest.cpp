#include <gtest/gtest.h>

#include <cstdint>

#include "board/ChangeNotes.h"

namespace kansu {
namespace {

// A change is found after an order only when it came later and overlaps: the rectangles'
// right and bottom edges are exclusive, so touching is no overlap.
TEST(ChangeNotes, FindsOnlyLaterOverlappingChanges) {
  ChangeNotes notes;
  notes.Note(3, {10, 10, 20, 20});
  notes.Note(5, {40, 0, 50, 5});
  notes.Note(6, {});  // no change
  EXPECT_EQ(notes.Size(), 2u);
  struct Case {
    std::uint64_t after;
    PixelRect rect;
    bool changed;
  } const cases[] = {
      {2, {15, 15, 16, 16}, true},  {3, {15, 15, 16, 16}, false}, {2, {20, 10, 30, 20}, false},
      {2, {0, 0, 11, 11}, true},    {4, {45, 4, 46, 9}, true},    {5, {45, 4, 46, 9}, false},
      {0, {0, 4, 100, 10}, true},   {0, {21, 6, 39, 100}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(notes.ChangedAfter(c.after, c.rect), c.changed)
        << "after " << c.after << " at " << c.rect.left << "," << c.rect.top;
  }
}

// Full notes drop their older half: what happened before the oldest one kept is unknown from
// then on, and a clear starts the notes again from the order it gives.
TEST(ChangeNotes, KnowsFromTheOldestChangeKept) {
  ChangeNotes notes;
  EXPECT_EQ(notes.KnownFrom(), 0u);
  for (std::uint64_t order = 1; order <= ChangeNotes::kKept; ++order) {
    notes.Note(order, {0, 0, 1, 1});
  }
  EXPECT_EQ(notes.KnownFrom(), 0u);
  notes.Note(ChangeNotes::kKept + 1, {0, 0, 1, 1});
  EXPECT_EQ(notes.Size(), ChangeNotes::kKept / 2 + 1);
  EXPECT_EQ(notes.KnownFrom(), ChangeNotes::kKept / 2 + 1);
  EXPECT_TRUE(notes.ChangedAfter(ChangeNotes::kKept / 2, {0, 0, 1, 1}));

  notes.Forget(1000);
  EXPECT_EQ(notes.Size(), 0u);
  EXPECT_EQ(notes.KnownFrom(), 1000u);
  EXPECT_FALSE(notes.ChangedAfter(0, {0, 0, 1, 1}));
}

}  // namespace
}  // namespace kansu
