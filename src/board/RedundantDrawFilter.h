#pragma once

#include <cstdint>

#include "board/ChangeNotes.h"
#include "board/DrawingHistory.h"
#include "board/PixelImage.h"

namespace kansu {

// Tells a surface which draws would change nothing, so that it leaves them out. The program
// draws much again over itself: the graph's grid and labels after every segment, the board's
// grid over the figure. A draw changes nothing when an operation of the same shape and colour
// is kept (its `earlier` copy in the history) and no pixel within their reach has changed
// since it was drawn, so all its pixels still hold that colour. The filter holds the notes of
// where the picture changed that this needs.
class RedundantDrawFilter {
 public:
  struct Verdict {
    bool changesNothing;
    // The logical pixels the operation can paint, to keep with it in the history.
    PixelRect reach;
  };

  // The verdict on an operation whose latest kept copy of the same shape is `earlier`;
  // `reachOf()` gives its reach at the current scale, asked only when the earlier copy's reach
  // may no longer hold (it was found before the last change of scale, or before the changes
  // known).
  template <typename ReachOf>
  Verdict Judge(const DrawingHistory::Earlier& earlier, ReachOf&& reachOf) const {
    const bool earlierKnown = earlier.order != 0 && earlier.order >= notes_.KnownFrom();
    const PixelRect reach = earlierKnown ? earlier.reach : reachOf();
    return {earlierKnown && earlier.sameColour && !notes_.ChangedAfter(earlier.order, reach),
            reach};
  }

  // The operation at `order` changed the logical pixels `logical`.
  void NoteChange(std::uint64_t order, const PixelRect& logical) { notes_.Note(order, logical); }
  // All of the picture changed before the operation at `nextOrder`: from there on only what is
  // drawn anew can be found painted.
  void ForgetChanges(std::uint64_t nextOrder) { notes_.Forget(nextOrder); }
  const ChangeNotes& Notes() const { return notes_; }

 private:
  ChangeNotes notes_;
};

}  // namespace kansu
