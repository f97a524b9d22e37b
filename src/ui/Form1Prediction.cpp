// The pupil's prediction on the graph's paper, drawn with the pointer or set from the keys, and
// the graphs of the last figures kept to compare with.
#include <algorithm>
#include <cmath>

#include "chart/Graph.h"
#include "chart/GraphUnderlay.h"
#include "model/GraphScale.h"
#include "toolkit/Look.h"
#include "ui/Form1.h"

namespace kansu {

namespace {

constexpr GraphUnderlayLook kUnderlayLook{
    look::kPrediction, {look::kKeptGraphNewest, look::kKeptGraphMiddle, look::kKeptGraphOldest}};

// The paper a press draws on, in the graph box's pixels: the grid with its axes.
bool OnPaper(const MouseEvent& event) {
  return event.x >= kGraphOriginX - 1 && event.x <= kGraphPaperRight && event.y >= kGraphPaperTop &&
         event.y <= kGraphOriginY + 1;
}

constexpr int kLeftButton = 1;
constexpr int kShiftStepCm2 = 5;  // ↑ ↓ with Shift
// The keyboard's mark: a column this many pixels either side of the point's x.
constexpr double kMarkHalfWidth = 3;

}  // namespace

void Form1::RedrawGamen() {
  RedrawGraph(gamen().Image(), kept_, prediction_, curve_, kUnderlayLook);
}

void Form1::FreshGraphPaper() {
  DrawGraphAxes(gamen().Image(), 0);
  curve_.clear();
  DrawGraphUnderlay(gamen().Image(), kept_, prediction_, kUnderlayLook);
}

void Form1::gamen_MouseDown(const MouseEvent& event) {
  if (event.button != kLeftButton || !OnPaper(event)) return;
  graphStroke_ = true;
  const Prediction before = prediction_;
  prediction_.StrokeFrom(event.x, event.y);
  if (prediction_ != before) RedrawGamen();
}

void Form1::gamen_MouseMove(const MouseEvent& event) {
  if (!graphStroke_ || !(event.button & kLeftButton)) return;
  const Prediction before = prediction_;
  prediction_.StrokeTo(event.x, event.y);
  if (prediction_ != before) RedrawGamen();
}

void Form1::gamen_MouseUp(const MouseEvent& event) {
  if (!graphStroke_) return;
  graphStroke_ = false;
  const Prediction before = prediction_;
  prediction_.StrokeTo(event.x, event.y);
  if (prediction_ != before) RedrawGamen();
  Describe();
}

bool Form1::gamen_KeyDown(BoxKey key, int shift) {
  const Prediction before = prediction_;
  const int step = shift != 0 ? kShiftStepCm2 : 1;
  switch (key) {
    case BoxKey::Left: graphKeysIndex_ = std::max(graphKeysIndex_ - 1, 0); break;
    case BoxKey::Right:
      graphKeysIndex_ = std::min(graphKeysIndex_ + 1, kPredictionLastIndex);
      break;
    case BoxKey::Up:
    case BoxKey::Down: {
      // An empty point starts from the nearest prediction to its left, so that the keys draw
      // on from where the line is.
      int from = 0;
      for (int index = graphKeysIndex_; index >= 0; --index) {
        if (const std::optional<int> y = prediction_.At(index)) {
          from = *y;
          break;
        }
      }
      prediction_.Set(graphKeysIndex_, key == BoxKey::Up ? from + step : from - step);
      break;
    }
    case BoxKey::Delete: prediction_.Clear(graphKeysIndex_); break;
    case BoxKey::Enter:
    case BoxKey::Space:
    case BoxKey::Escape: return false;
  }
  if (prediction_ != before) RedrawGamen();
  ShowGraphKeysMark();
  SayPrediction();
  return true;
}

void Form1::ShowGraphKeysMark() {
  const double x = kGraphOriginX + kGraphPixelsPerCm * PredictionX(graphKeysIndex_);
  gamen().SetFocusMark(ControlRect{x - kMarkHalfWidth, kGraphPaperTop, 2 * kMarkHalfWidth,
                                   kGraphOriginY + 1 - kGraphPaperTop});
}

void Form1::SayPrediction() {
  Describe();
  pacer_.Announced();
  form().Announce(gamen(),
                  SpokenPrediction(PredictionX(graphKeysIndex_), prediction_.At(graphKeysIndex_)));
}

std::string Form1::PredictionAfterStep() const {
  const std::optional<int> y = prediction_.At(static_cast<int>(std::lround(2 * DistanceNow())));
  return y ? "、" + SpokenPredictedY(*y) : std::string();
}

void Form1::ClearPrediction() {
  if (prediction_.Empty()) return;
  prediction_.ClearAll();
  RedrawGamen();
  Describe();
}

void Form1::SetKeepGraphs(bool on) {
  keepGraphs_ = on;
  if (on || kept_.Empty()) return;
  kept_.Clear();
  RedrawGamen();
  Describe();
}

}  // namespace kansu
