#include "board/RedrawDamage.h"

#include <utility>

namespace kansu {

void RedrawDamage::Forget() {
  known_ = false;
  noted_.clear();
}

bool RedrawDamage::Cleared(bool sameColour) {
  const bool matchNow = known_ && sameColour;
  before_.clear();
  firstOfShape_.Clear();
  cursor_ = 0;
  matching_ = matchNow;
  if (matchNow) {
    std::swap(before_, noted_);
    // From the last back, so that each shape's chain runs in drawing order.
    for (std::size_t at = before_.size(); at-- > 0;) {
      int& first = firstOfShape_.At(before_[at].shape);
      before_[at].nextOfShape = first;
      first = static_cast<int>(at);
    }
  }
  noted_.clear();
  known_ = true;
  return matchNow;
}

bool RedrawDamage::Matches(const Noted& noted, const DrawOp& op, std::uint64_t shape) {
  return noted.shape == shape && noted.kind == op.kind && noted.pixel == op.pixel &&
         noted.pen == op.pen && noted.a == op.a && noted.b == op.b && noted.c == op.c &&
         noted.d == op.d && noted.startAngle == op.startAngle && noted.endAngle == op.endAngle;
}

PixelRect RedrawDamage::PassOver(std::size_t end) {
  PixelRect damage;
  for (; cursor_ < end; ++cursor_) damage = damage.United(before_[cursor_].device);
  return damage;
}

PixelRect RedrawDamage::Drawn(const DrawOp& op, std::uint64_t shape, const PixelRect& device) {
  const bool matchable = op.kind == DrawOp::Kind::Line || op.kind == DrawOp::Kind::Arc;
  if (known_) {
    if (noted_.size() < kMostNoted) {
      noted_.push_back({shape, op.kind, op.pen, op.pixel, op.a, op.b, op.c, op.d, op.startAngle,
                        op.endAngle, device, -1});
    } else {
      Forget();
    }
  }
  if (!matching_ || !matchable) return device;
  // The first earlier operation of the same shape not yet passed: all before it are passed
  // over, unmatched.
  int at = firstOfShape_.Find(shape);
  while (at >= 0 && (static_cast<std::size_t>(at) < cursor_ || !Matches(before_[at], op, shape))) {
    at = before_[at].nextOfShape;
  }
  if (at < 0) return device;
  PixelRect damage = PassOver(static_cast<std::size_t>(at));
  ++cursor_;  // matched: the pixels it paints are those its earlier copy painted
  return damage;
}

PixelRect RedrawDamage::Settle() {
  if (!matching_) return {};
  const PixelRect damage = PassOver(before_.size());
  matching_ = false;
  before_.clear();
  return damage;
}

}  // namespace kansu
