#include "board/ChangeNotes.h"

namespace kansu {

void ChangeNotes::Note(std::uint64_t order, const PixelRect& logical) {
  if (logical.Empty()) return;
  if (changes_.size() >= kKept) {
    changes_.erase(changes_.begin(), changes_.begin() + kKept / 2);
    knownFrom_ = changes_.front().order;
  }
  changes_.push_back({order, logical});
}

void ChangeNotes::Forget(std::uint64_t from) {
  changes_.clear();
  knownFrom_ = from;
}

bool ChangeNotes::ChangedAfter(std::uint64_t order, const PixelRect& rect) const {
  // Newest first: a draw is mostly checked against the few changes since its earlier copy.
  for (auto change = changes_.rbegin(); change != changes_.rend() && change->order > order;
       ++change) {
    if (!change->logical.Intersected(rect).Empty()) return true;
  }
  return false;
}

}  // namespace kansu
