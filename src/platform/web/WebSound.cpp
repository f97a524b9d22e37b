#include "platform/web/WebSound.h"

#include <emscripten.h>

// clang-format off
EM_JS(int, kansu_play_sound, (const float* samples, int frames, int rate, int clip), {
  return kansuPage.playSound(HEAPU8.buffer, samples, frames, rate, clip) ? 1 : 0;
});
EM_JS(void, kansu_stop_sound, (), { kansuPage.stopSound(); });
// clang-format on

namespace kansu {

WebSoundOutput::WebSoundOutput(WebEventLoop& loop) {
  loop.Route(WebEvent::SoundEnded, [this](const WebEvent& event) {
    if (!playing_ || event.a != clipNumber_) return;
    playing_ = false;
    ReportEnded();
  });
}

bool WebSoundOutput::Play(const SoundClip& clip) {
  ++clipNumber_;
  // The page copies the samples before it returns: the clip need not be kept.
  answered_ = kansu_play_sound(clip.samples.data(), static_cast<int>(clip.Frames()), kSampleRate,
                               clipNumber_) != 0;
  playing_ = answered_;
  return answered_;
}

void WebSoundOutput::Stop() {
  kansu_stop_sound();
  playing_ = false;
}

}  // namespace kansu
