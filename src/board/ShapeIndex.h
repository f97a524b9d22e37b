#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kansu {

// From a shape's hash to the slot of the latest operation of that shape, in one flat table
// probed in turn from the hash. The board empties it at every step and fills it again with
// a few dozen shapes; a node-based map freed and allocated each of them again, where this
// table keeps its memory and empties in one pass.
class ShapeIndex {
 public:
  static constexpr int kNone = -1;

  // The slot kept for `hash`, or kNone.
  int Find(std::uint64_t hash) const {
    if (entries_.empty()) return kNone;
    const std::uint64_t key = Key(hash);
    for (std::size_t at = Home(key);; at = (at + 1) & Mask()) {
      const Entry& entry = entries_[at];
      if (entry.key == key) return entry.slot;
      if (entry.key == kEmpty) return kNone;
    }
  }
  // The slot kept for `hash`, to be set: kNone when the hash is new.
  int& At(std::uint64_t hash) {
    if ((count_ + 1) * 2 > entries_.size()) Grow();
    const std::uint64_t key = Key(hash);
    for (std::size_t at = Home(key);; at = (at + 1) & Mask()) {
      Entry& entry = entries_[at];
      if (entry.key == key) return entry.slot;
      if (entry.key == kEmpty) {
        entry = {key, kNone};
        ++count_;
        return entry.slot;
      }
    }
  }
  void Clear() {
    if (count_ == 0) return;
    for (Entry& entry : entries_) entry = {};
    count_ = 0;
  }

 private:
  static constexpr std::uint64_t kEmpty = 0;
  struct Entry {
    std::uint64_t key = kEmpty;
    int slot = kNone;
  };

  // A hash of 0 marks an empty entry, so it is kept as 1 (the slot's own check tells shapes
  // of one hash apart).
  static std::uint64_t Key(std::uint64_t hash) { return hash == kEmpty ? 1 : hash; }
  std::size_t Mask() const { return entries_.size() - 1; }
  // Where a key's probe starts: its bits spread over the whole table by a multiplication, as
  // the shapes' hashes differ mostly in their high bits.
  std::size_t Home(std::uint64_t key) const {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_);
  }
  void Grow() {
    std::vector<Entry> old(entries_.empty() ? std::size_t{1} << kFirstBits : entries_.size() * 2);
    old.swap(entries_);
    shift_ = entries_.size() == std::size_t{1} << kFirstBits ? 64 - kFirstBits : shift_ - 1;
    count_ = 0;
    for (const Entry& entry : old) {
      if (entry.key != kEmpty) At(entry.key) = entry.slot;
    }
  }

  static constexpr int kFirstBits = 6;
  std::vector<Entry> entries_;
  std::size_t count_ = 0;
  int shift_ = 64 - kFirstBits;
};

}  // namespace kansu
