#include "board/DrawingHistory.h"

#include <cstring>
#include <functional>

namespace kansu {

namespace {

// The bits of a value, for hashing. (Emscripten's C++ library has no std::bit_cast.)
template <typename Bits, typename T>
Bits BitsOf(T value) {
  static_assert(sizeof(Bits) == sizeof(T));
  Bits bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) {
  hash ^= value + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2);
  return hash;
}

std::uint64_t ShapeHash(const DrawOp& op) {
  std::uint64_t hash = static_cast<std::uint64_t>(op.kind) * 31 + static_cast<unsigned>(op.pen);
  for (const double value : {op.a, op.b, op.c, op.d}) {
    hash = Mix(hash, BitsOf<std::uint64_t>(value));
  }
  hash = Mix(hash, BitsOf<std::uint32_t>(op.startAngle));
  hash = Mix(hash, BitsOf<std::uint32_t>(op.endAngle));
  if (op.kind == DrawOp::Kind::Text) {
    hash = Mix(hash, std::hash<std::string>{}(op.text));
    hash = Mix(hash, reinterpret_cast<std::uintptr_t>(op.font.get()));
  }
  return hash;
}

}  // namespace

bool DrawOp::SameShape(const DrawOp& other) const {
  return kind == other.kind && pen == other.pen && a == other.a && b == other.b &&
         c == other.c && d == other.d && startAngle == other.startAngle &&
         endAngle == other.endAngle && text == other.text && font == other.font;
}

void DrawingHistory::Clear(Colour background) {
  background_ = background;
  ops_.clear();
  dropped_ = 0;
  afterLastFill_ = 0;
  latestOfShape_.clear();
}

void DrawingHistory::Add(DrawOp op) {
  if (!op.Paints()) {
    ops_.push_back(std::move(op));
    afterLastFill_ = ops_.size();
    return;
  }
  const std::uint64_t hash = ShapeHash(op);
  const auto [found, isNew] = latestOfShape_.try_emplace(hash, ops_.size());
  if (!isNew) {
    DrawOp& earlier = ops_[found->second];
    if (found->second >= afterLastFill_ && alive(earlier) && earlier.SameShape(op)) {
      earlier.pen = -1;
      earlier.text.clear();
      earlier.font.reset();
      ++dropped_;
    }
    found->second = ops_.size();
  }
  ops_.push_back(std::move(op));
  if (dropped_ > 64 && dropped_ * 2 > ops_.size()) Compact();
}

void DrawingHistory::Compact() {
  std::vector<DrawOp> kept;
  kept.reserve(ops_.size() - dropped_);
  std::size_t afterLastFill = 0;
  for (std::size_t i = 0; i < ops_.size(); ++i) {
    if (!alive(ops_[i])) continue;
    if (i < afterLastFill_) afterLastFill = kept.size() + 1;
    kept.push_back(std::move(ops_[i]));
  }
  ops_ = std::move(kept);
  dropped_ = 0;
  afterLastFill_ = afterLastFill;
  latestOfShape_.clear();
  for (std::size_t i = afterLastFill_; i < ops_.size(); ++i) {
    latestOfShape_[ShapeHash(ops_[i])] = i;
  }
}

}  // namespace kansu
