/*
 * Puts plotted curves at a deque's front, dropping the oldest over the limit.
 */
#include "model/KeptGraphs.h"

namespace kansu {

void KeptGraphs::Keep(const GraphCurve& curve) {
  if (curve.empty()) return;
  graphs_.push_front(curve);
  if (graphs_.size() > kKeptGraphLimit) graphs_.pop_back();
}

}  // namespace kansu
