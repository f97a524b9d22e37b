/*
 * Turns pointer positions in graph pixels into whole cm² values, one slot per half centimetre of
 * x. StrokeFrom stores the converted position and StrokeTo interpolates from it before storing its
 * own, so a stroke has to begin with StrokeFrom. Indices off the paper are ignored, while heights
 * beyond it are clamped.
 */
#include "model/Prediction.h"

#include <algorithm>
#include <cmath>

#include "model/GraphScale.h"

namespace kansu {

namespace {

// Graph pixels as the prediction's units: x in half centimetres, y in cm².
double HalfCmOf(double graphX) { return 2 * (graphX - kGraphOriginX) / kGraphPixelsPerCm; }
double Cm2Of(double graphY) { return (kGraphOriginY - graphY) / kGraphPixelsPerCm2; }

// Clamping comes before rounding, and halves round up: 12.5 gives 13, 93 gives 80.
int WholeCm2(double cm2) {
  return static_cast<int>(std::lround(std::clamp(cm2, 0.0, double{kPredictionHighest})));
}

}  // namespace

double PredictionX(int index) { return index / 2.0; }

std::optional<int> Prediction::At(int index) const {
  if (index < 0 || index > kPredictionLastIndex) return std::nullopt;
  return points_[static_cast<std::size_t>(index)];
}

bool Prediction::Empty() const {
  return std::none_of(points_.begin(), points_.end(), [](const auto& y) { return y.has_value(); });
}

void Prediction::Set(int index, int cm2) {
  if (index < 0 || index > kPredictionLastIndex) return;
  points_[static_cast<std::size_t>(index)] = std::clamp(cm2, 0, kPredictionHighest);
}

void Prediction::Clear(int index) {
  if (index < 0 || index > kPredictionLastIndex) return;
  points_[static_cast<std::size_t>(index)].reset();
}

void Prediction::SetNearest(double halfCm, double cm2) {
  const double nearest = std::round(halfCm);
  // Tested after rounding, so x = 30.4 still sets point 30 while 30.5 becomes 31 and is dropped.
  if (nearest < 0 || nearest > kPredictionLastIndex) return;
  Set(static_cast<int>(nearest), WholeCm2(cm2));
}

void Prediction::StrokeFrom(double graphX, double graphY) {
  lastHalfCm_ = HalfCmOf(graphX);
  lastCm2_ = Cm2Of(graphY);
  SetNearest(lastHalfCm_, lastCm2_);
}

void Prediction::StrokeTo(double graphX, double graphY) {
  const double halfCm = HalfCmOf(graphX);
  const double cm2 = Cm2Of(graphY);
  const double from = std::min(halfCm, lastHalfCm_);
  const double to = std::max(halfCm, lastHalfCm_);
  // Every point the straight line from the last position passes over, within the paper.
  const int first = static_cast<int>(std::max(std::ceil(from), 0.0));
  // A short move between two points sets nothing: 3.2 to 3.8 gives first 4, last 3.
  const int last = static_cast<int>(std::min(std::floor(to), double{kPredictionLastIndex}));
  for (int index = first; index <= last; ++index) {
    // A vertical move would divide by zero, so it takes the new height. Leftward strokes make both
    // differences negative, keeping the share within 0 … 1.
    const double along = to == from ? 1 : (index - lastHalfCm_) / (halfCm - lastHalfCm_);
    Set(index, WholeCm2(lastCm2_ + along * (cm2 - lastCm2_)));
  }
  lastHalfCm_ = halfCm;
  lastCm2_ = cm2;
}

}  // namespace kansu
