#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "board/PixelImage.h"

namespace kansu {

// Where a surface's picture has changed, in logical pixels, each change with its place in the
// drawing order (the order of the operation that made it), oldest first. It is what tells
// whether a shape drawn earlier still lies untouched on the picture.
//
// Only the latest changes are kept, a few hundred (a step of the lesson makes a few dozen):
// when the notes are full the older half goes, and from then on nothing is known of what
// happened before the oldest change kept, `KnownFrom()`.
class ChangeNotes {
 public:
  static constexpr std::size_t kKept = 512;

  // The operation at `order` changed `logical`; an empty rectangle is no change.
  void Note(std::uint64_t order, const PixelRect& logical);
  // All of the picture changed before the operation at `from` (a clear, a new scale): the
  // notes start again, knowing nothing before it.
  void Forget(std::uint64_t from);

  // The earliest place in the drawing order the notes know all changes from.
  std::uint64_t KnownFrom() const { return knownFrom_; }
  // Whether a change noted after the operation at `order` overlaps `rect`. Meaningful for an
  // `order` from KnownFrom() on; of earlier ones the notes may have lost changes.
  bool ChangedAfter(std::uint64_t order, const PixelRect& rect) const;
  std::size_t Size() const { return changes_.size(); }

 private:
  struct Change {
    std::uint64_t order;
    PixelRect logical;
  };
  std::vector<Change> changes_;
  std::uint64_t knownFrom_ = 0;
};

}  // namespace kansu
