#pragma once

#include <array>
#include <optional>

namespace kansu {

// The graph a pupil expects before stepping the figure out: one predicted y (whole cm²,
// 0 … 80) or none at each half centimetre of x, 0 … 15 cm. Points are indexed by n = 2·x,
// as the area table is.
inline constexpr int kPredictionPoints = 31;  // x = 0, 0.5, …, 15 cm
inline constexpr int kPredictionLastIndex = kPredictionPoints - 1;
inline constexpr int kPredictionHighest = 80;  // cm², the top of the graph's paper

class Prediction {
 public:
  std::optional<int> At(int index) const;
  bool Empty() const;
  void Set(int index, int cm2);  // y is kept within 0 … 80; an index off 0 … 30 changes nothing
  void Clear(int index);
  void ClearAll() { points_.fill(std::nullopt); }

  // A stroke of the pointer in the graph box's pixels (through the graph's own scale): its
  // first position sets the point nearest to it, and each later position sets the points
  // that the straight line from the position before passes over, at that line's y. What a
  // stroke passes over replaces what was there; off the paper to the left or right nothing
  // is set.
  void StrokeFrom(double graphX, double graphY);
  void StrokeTo(double graphX, double graphY);

  // The same predicted points (where a stroke was last is not part of the prediction).
  bool operator==(const Prediction& other) const { return points_ == other.points_; }

 private:
  void SetNearest(double halfCm, double cm2);

  std::array<std::optional<int>, kPredictionPoints> points_{};
  double lastHalfCm_ = 0;  // the stroke's last position: x in half centimetres, y in cm²
  double lastCm2_ = 0;
};

// The x of point `index`, cm.
double PredictionX(int index);

}  // namespace kansu
