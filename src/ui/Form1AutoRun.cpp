// The automatic run: "自    動" presses "出す" again and again, pausing after each step,
// until P reaches its end or "ストップ" is pressed.
#include <algorithm>

#include "model/BoardGeometry.h"
#include "model/Speed.h"
#include "ui/Form1.h"

namespace kansu {

void Form1::ShowRunButtons(bool running) {
  susumu().SetEnabled(!running);
  modoru().SetEnabled(!running);
  Command1().SetEnabled(!running);
  tomeru().SetEnabled(running);
  jidou().SetEnabled(!running);
}

std::int32_t Form1::SpeedPause() const { return PauseForSpeed(combo1_->Text()); }

bool Form1::Delay(std::int32_t milliseconds) { return loop_.Pause(milliseconds); }

std::int64_t Form1::RestOfRun() const {
  // The pause after this step, then a step and a pause for every step left.
  const auto stepsLeft = static_cast<std::int64_t>((state_.px - kEndPx) / kStepPixels);
  return (stepsLeft + 1) * std::max<std::int64_t>(0, SpeedPause());
}

void Form1::jidou_Click() {
  if (runInProgress_) {
    // Pressed again after "ストップ", while the stopped run still waits out its pause: the
    // stop is withdrawn and that run goes on.
    state_.stopFlag = 0;
    ShowRunButtons(true);
    return;
  }
  if (state_.px == kEndPx) InitialScreen();
  ShowRunButtons(true);
  runInProgress_ = true;
  pacer_.RunStarted();
  while (state_.stopFlag != 1 && state_.px != kEndPx) {
    stepOfRun_ = true;
    susumu_Click();
    stepOfRun_ = false;
    if (!Delay(SpeedPause())) return;  // the program is ending: no further step
  }
  state_.stopFlag = 0;
  runInProgress_ = false;
  pacer_.RunEnded();
  ShowRunButtons(false);
  AnnounceValues("自動が止まりました。");
}

void Form1::tomeru_Click() {
  state_.stopFlag = 1;
  jidou().SetEnabled(true);
}

}  // namespace kansu
