#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "board/Colour.h"
#include "board/Font.h"
#include "board/PixelImage.h"
#include "board/ShapeIndex.h"

namespace kansu {

// One thing drawn on a surface, in logical pixels, with everything it needs to be drawn again
// at another scale.
struct DrawOp {
  enum class Kind : std::uint8_t { Line, Arc, Text, Fill };

  Kind kind = Kind::Line;
  PixelImage::Pixel pixel = 0;  // the colour painted
  int pen = 1;                  // Line, Arc: the pen in logical pixels; Text: 1 when bold
  // Line: x1, y1, x2, y2. Arc: centre x, y, radius. Text: left, top, em in pixels. Fill: the
  // seed's x, y.
  double a = 0, b = 0, c = 0, d = 0;
  float startAngle = 0, endAngle = 0;  // Arc, radians
  Colour border = 0;                   // Fill
  std::string text;
  const Font* font = nullptr;  // kept alive by the surface

  // Lines, arcs and text paint a set of pixels that depends on their own arguments alone; a
  // fill's depends on what the image already holds.
  bool Paints() const { return kind != Kind::Fill; }
  // Same pixels painted, whatever the colour.
  bool SameShape(const DrawOp& other) const;
};

// What has been drawn on a surface since its last Cls, to draw it again at a new scale.
//
// A lesson draws the same things over and over (the graph's grid after every segment, a
// segment and its erasure, a table column and its pale reprint), so a painted shape drawn
// again makes its earlier copy redundant: the later one paints the same pixels last. The
// earlier copy is dropped unless a fill came after it (a fill's extent depends on what was
// there). So what is kept grows with the distinct shapes drawn, not with the time taken.
class DrawingHistory {
 public:
  void Clear(Colour background);
  // `reach` is what the surface found the operation can paint, kept for a later copy of it.
  void Add(DrawOp op, PixelRect reach = {}) {
    const std::uint64_t shape = ShapeOf(op);
    Add(std::move(op), reach, shape);
  }
  // The same with `shape`, ShapeOf(op), worked out once for LatestOfShape and Add.
  void Add(DrawOp op, PixelRect reach, std::uint64_t shape);
  struct Earlier;
  // The same with `earlier`, what LatestOfShape(op, shape) found just before, nothing having
  // been added since: the earlier copy is not looked up and compared a second time.
  void Add(DrawOp op, PixelRect reach, std::uint64_t shape, const Earlier& earlier);
  // A hash of what pixels `op` paints, whatever the colour.
  static std::uint64_t ShapeOf(const DrawOp& op);

  Colour Background() const { return background_; }
  // The operations kept, in drawing order.
  template <typename Visit>
  void ForEach(Visit visit) const {
    for (int at = first_; at >= 0; at = slots_[at].next) visit(slots_[at].op);
  }
  std::size_t Size() const { return size_; }
  // The place in the drawing order the next operation added will take; orders only grow, a
  // Clear included.
  std::uint64_t NextOrder() const { return nextOrder_; }
  // The latest kept operation that paints the same pixels as `op`: where in the drawing order
  // it was drawn (0 when none is kept), whether in the same colour, and its reach.
  struct Earlier {
    std::uint64_t order = 0;
    bool sameColour = false;
    PixelRect reach{};
    int slot = -1;  // where it is kept
  };
  Earlier LatestOfShape(const DrawOp& op) const { return LatestOfShape(op, ShapeOf(op)); }
  Earlier LatestOfShape(const DrawOp& op, std::uint64_t shape) const;

  // Where the operation added last is kept, and its place in the drawing order.
  int LastSlot() const { return last_; }
  std::uint64_t LastOrder() const { return nextOrder_ - 1; }
  // Whether `slot` still keeps the operation added at `order` with no fill after it. Then it is
  // the latest of its shape (a later one would have dropped it), and adding it again would only
  // drop it and keep it last: what Renew does without copying it.
  bool Renewable(int slot, std::uint64_t order) const {
    return slot >= 0 && static_cast<std::size_t>(slot) < usedSlots_ && slots_[slot].kept &&
           slots_[slot].order == order && order > lastFillOrder_;
  }
  const PixelRect& ReachAt(int slot) const { return slots_[slot].reach; }
  // Moves a Renewable slot's operation to the end of the drawing order, as if added again;
  // returns its new place in the order.
  std::uint64_t Renew(int slot);

 private:
  // The operations in drawing order, linked through slots that are reused once dropped, so
  // that dropping an earlier copy costs nothing and no index ever moves.
  struct Slot {
    DrawOp op;
    PixelRect reach{};
    std::uint64_t order = 0;  // when it was drawn: larger is later
    int previous = -1, next = -1;
    bool kept = false;
  };

  void Drop(int at);
  int NewSlot();
  void Append(DrawOp&& op, PixelRect reach, std::uint64_t order, int at);

  Colour background_ = 0;
  // The slots in use are the first `usedSlots_`; the rest keep their memory (a text's string
  // included) from before the last Clear, to be filled again without being made anew.
  std::vector<Slot> slots_;
  std::size_t usedSlots_ = 0;
  std::vector<int> freeSlots_;
  int first_ = -1, last_ = -1;
  std::size_t size_ = 0;
  std::uint64_t nextOrder_ = 1;
  std::uint64_t lastFillOrder_ = 0;
  ShapeIndex latestOfShape_;  // shape hash → slot
};

}  // namespace kansu
