/*
 * Keeps the operations drawn on a surface as a list in drawing order, linked through reusable
 * slots, and drops a painted shape's earlier copy when it is drawn again. ShapeOf hashes an
 * operation, the index leads from that hash to the slot last given it, and SameShape confirms the
 * match, since hashes can collide and dropped slots are refilled. Both forms of Add then drop the
 * copy, take a slot and append to the list; Renew moves a slot to the end instead. lastFillOrder_
 * limits the dropping: what was drawn before the latest fill stays.
 */
#include "board/DrawingHistory.h"

#include <cstring>
#include <functional>

namespace kansu {

namespace {

// The bits of a value (the browser build's library has no std::bit_cast).
template <typename Bits, typename Value>
Bits BitsOf(Value value) {
  static_assert(sizeof(Bits) == sizeof(Value));
  Bits bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) {
  return hash ^ (value + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2));
}

}  // namespace

// The colour is left out, so that a segment and its erasure share a hash. Doubles go in by their
// bits, so 0.0 and -0.0 hash apart though SameShape finds them equal; the earlier copy is then
// merely kept.
std::uint64_t DrawingHistory::ShapeOf(const DrawOp& op) {
  std::uint64_t hash = static_cast<std::uint64_t>(op.kind) * 31 + static_cast<unsigned>(op.pen);
  for (const double value : {op.a, op.b, op.c, op.d}) {
    hash = Mix(hash, BitsOf<std::uint64_t>(value));
  }
  hash = Mix(hash, BitsOf<std::uint32_t>(op.startAngle));
  hash = Mix(hash, BitsOf<std::uint32_t>(op.endAngle));
  if (op.kind == DrawOp::Kind::Text) {
    hash = Mix(hash, std::hash<std::string>{}(op.text));
    hash = Mix(hash, reinterpret_cast<std::uintptr_t>(op.font));
  }
  return hash;
}

bool DrawOp::SameShape(const DrawOp& other) const {
  return kind == other.kind && pen == other.pen && a == other.a && b == other.b && c == other.c &&
         d == other.d && startAngle == other.startAngle && endAngle == other.endAngle &&
         text == other.text && font == other.font;
}

void DrawingHistory::Clear(Colour background) {
  background_ = background;
  for (std::size_t at = 0; at < usedSlots_; ++at) slots_[at].kept = false;
  usedSlots_ = 0;
  freeSlots_.clear();
  first_ = last_ = -1;
  size_ = 0;
  lastFillOrder_ = 0;
  latestOfShape_.Clear();
}

void DrawingHistory::Drop(int at) {
  Slot& slot = slots_[at];
  (slot.previous >= 0 ? slots_[slot.previous].next : first_) = slot.next;
  (slot.next >= 0 ? slots_[slot.next].previous : last_) = slot.previous;
  slot.kept = false;
  slot.op.text.clear();
  freeSlots_.push_back(at);
  --size_;
}

// May grow slots_ and so move every Slot: hold no reference to one across this call. The slot
// dropped last is handed out first.
int DrawingHistory::NewSlot() {
  if (freeSlots_.empty()) {
    if (usedSlots_ == slots_.size()) slots_.emplace_back();
    return static_cast<int>(usedSlots_++);
  }
  const int at = freeSlots_.back();
  freeSlots_.pop_back();
  return at;
}

DrawingHistory::Earlier DrawingHistory::LatestOfShape(const DrawOp& op,
                                                     std::uint64_t shape) const {
  if (!op.Paints()) return {};
  const int latest = latestOfShape_.Find(shape);
  if (latest == ShapeIndex::kNone) return {};
  const Slot& earlier = slots_[latest];
  // Drop leaves the index as it is, so the slot found may be empty or hold another shape by now.
  if (!earlier.kept || !earlier.op.SameShape(op)) return {};
  return {earlier.order, earlier.op.pixel == op.pixel, earlier.reach, latest};
}

void DrawingHistory::Add(DrawOp op, PixelRect reach, std::uint64_t shape,
                         const Earlier& earlier) {
  const std::uint64_t order = nextOrder_++;
  if (!op.Paints()) {
    lastFillOrder_ = order;
    Append(std::move(op), reach, order, NewSlot());
    return;
  }
  // With a line at order 4 and a fill at 5, the same line added at 6 finds 4 > 5 false, and both
  // copies stay.
  if (earlier.slot >= 0 && earlier.order > lastFillOrder_) Drop(earlier.slot);
  const int at = NewSlot();
  latestOfShape_.At(shape) = at;
  Append(std::move(op), reach, order, at);
}

void DrawingHistory::Add(DrawOp op, PixelRect reach, std::uint64_t shape) {
  const std::uint64_t order = nextOrder_++;
  int at = -1;
  if (op.Paints()) {
    int& latest = latestOfShape_.At(shape);
    if (latest != ShapeIndex::kNone) {
      const Slot& earlier = slots_[latest];
      if (earlier.kept && earlier.order > lastFillOrder_ && earlier.op.SameShape(op)) {
        Drop(latest);
      }
    }
    // A new slot never moves the index's entries: `latest` still refers to this shape's.
    at = NewSlot();
    latest = at;
  } else {
    lastFillOrder_ = order;
    at = NewSlot();
  }
  Append(std::move(op), reach, order, at);
}

std::uint64_t DrawingHistory::Renew(int at) {
  Slot& slot = slots_[at];
  slot.order = nextOrder_++;
  // Already last: slot.next is -1 here, and the relinking below would index slots_ with it.
  if (at == last_) return slot.order;
  (slot.previous >= 0 ? slots_[slot.previous].next : first_) = slot.next;
  slots_[slot.next].previous = slot.previous;
  slot.previous = last_;
  slot.next = -1;
  slots_[last_].next = at;
  last_ = at;
  return slot.order;
}

void DrawingHistory::Append(DrawOp&& op, PixelRect reach, std::uint64_t order, int at) {
  Slot& slot = slots_[at];
  slot.op = std::move(op);
  slot.reach = reach;
  slot.order = order;
  slot.kept = true;
  slot.previous = last_;
  slot.next = -1;
  (last_ >= 0 ? slots_[last_].next : first_) = at;
  last_ = at;
  ++size_;
}

}  // namespace kansu
