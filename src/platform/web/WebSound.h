#pragma once

#include "toolkit/SoundOutput.h"
#include "platform/web/WebEventLoop.h"

namespace kansu {

// The page's loudspeaker: the core's samples copied into a Web Audio AudioBuffer and played by
// an AudioBufferSourceNode (js/page-audio.js). The audio context is made or resumed only in a
// user's gesture (the sound items of the menu, kansuPage.wakeSound); before that, or where the
// browser has no Web Audio, no device answers. The end of a clip comes back as an event.
class WebSoundOutput : public SoundOutput {
 public:
  explicit WebSoundOutput(WebEventLoop& loop);

  bool Play(const SoundClip& clip) override;
  void Stop() override;
  bool Playing() const override { return playing_; }
  bool DeviceAnswered() const override { return answered_; }

 private:
  int clipNumber_ = 0;  // tells the end of the clip playing from that of one it replaced
  bool playing_ = false;
  bool answered_ = true;
};

}  // namespace kansu
