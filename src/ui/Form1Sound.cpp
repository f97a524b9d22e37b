// The lesson heard: "グラフを音で聞く" plays the graph drawn so far, and "一歩ごとに音" gives
// each step a tone at the pitch of its y. The samples are the core's (sound/); the platform
// only plays them.
#include <cmath>
#include <span>

#include "model/BoardGeometry.h"
#include "sound/GraphSound.h"
#include "ui/Form1.h"
#include "ui/SoundTexts.h"

namespace kansu {

void Form1::UseSound(SoundOutput& sound) {
  sound_ = &sound;
  sound.OnEnded([this] { SoundEnded(); });
}

int Form1::StepsNow() const {
  return static_cast<int>(std::lround((kStartPx - state_.px) / kStepPixels));
}

void Form1::SayNoSound() {
  form().Announce(ReadOut(), kNoSoundDevice);
  form().Notify(kNoSoundDevice);
}

void Form1::ListenToGraph() {
  if (graphSounding_) {
    graphSounding_ = false;
    sound_->Stop();
    form().Announce(ReadOut(), kGraphSoundStopped);
    return;
  }
  const int steps = StepsNow();
  if (steps <= 0) {
    form().Announce(ReadOut(), kNoGraphToHear);
    form().Notify(kNoGraphToHear);
    return;
  }
  // The points of the graph from x = 0 to P: the area table holds them while P is out.
  const std::span<const Area> points(state_.area.data(), static_cast<std::size_t>(steps) + 1);
  if (!sound_ || !sound_->Play(SoundOfGraph(points))) {
    SayNoSound();
    return;
  }
  graphSounding_ = true;
  form().Announce(ReadOut(), SpokenGraphSoundStarts(DistanceNow()));
}

void Form1::SetStepSounds(bool on) {
  stepSounds_ = on;
  stepSoundFailed_ = false;
  form().Announce(ReadOut(), on ? kStepSoundOn : kStepSoundOff);
}

void Form1::SoundStep() {
  // The graph has the floor until it ends; a missing device is said once, not at every step.
  if (!stepSounds_ || graphSounding_ || stepSoundFailed_) return;
  const SoundClip tone = SoundOfStep(DistanceNow(), state_.area[static_cast<std::size_t>(StepsNow())]);
  if (!sound_ || !sound_->Play(tone)) {
    stepSoundFailed_ = true;
    SayNoSound();
  }
}

void Form1::SoundEnded() {
  if (!graphSounding_) return;  // a step's tone
  graphSounding_ = false;
  form().Announce(ReadOut(), kGraphSoundEnded);
}

}  // namespace kansu
