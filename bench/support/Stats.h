#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace kansu::bench {

// The value below which the given share (0 … 1) of the samples lie, taken from the sorted
// samples with linear interpolation; NaN when there are none.
inline double Quantile(std::vector<double> samples, double share) {
  if (samples.empty()) return std::nan("");
  std::sort(samples.begin(), samples.end());
  const double at = share * static_cast<double>(samples.size() - 1);
  const auto below = static_cast<std::size_t>(std::floor(at));
  const std::size_t above = std::min(below + 1, samples.size() - 1);
  return samples[below] + (samples[above] - samples[below]) * (at - static_cast<double>(below));
}

inline double Median(std::vector<double> samples) { return Quantile(std::move(samples), 0.5); }

inline const char* GoalMet(bool met) { return met ? "met" : "**not met**"; }

}  // namespace kansu::bench
