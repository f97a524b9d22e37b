#pragma once

#include <cstddef>
#include <deque>
#include <vector>

namespace kansu {

// One segment of the graph as it was plotted, in pixels of the graph box: from the last
// plotted point (its y already rounded to a whole pixel) to the exact point of the new x.
struct GraphSegment {
  double x1, y1, x2, y2;
  bool operator==(const GraphSegment&) const = default;
};

// The graph drawn since the paper was last cleared, segment by segment: a step out adds one,
// a step back that erases one takes the last away.
using GraphCurve = std::vector<GraphSegment>;

// The graphs of the last figures, kept to compare with the graph of the figure now in the
// cells: the newest first, at most kKeptGraphLimit of them.
inline constexpr std::size_t kKeptGraphLimit = 3;

class KeptGraphs {
 public:
  // Keeps `curve` as the newest; the oldest goes past the limit. An empty curve (nothing was
  // plotted) is not kept.
  void Keep(const GraphCurve& curve);
  void Clear() { graphs_.clear(); }
  bool Empty() const { return graphs_.empty(); }
  std::size_t Count() const { return graphs_.size(); }
  // 0 is the newest.
  const GraphCurve& Graph(std::size_t age) const { return graphs_.at(age); }

 private:
  std::deque<GraphCurve> graphs_;
};

}  // namespace kansu
