#pragma once

#include <QIODevice>
#include <functional>

namespace kansu {

// A loudspeaker that plays bytes: 16-bit signed little-endian stereo frames at kSampleRate
// (sound/SoundClip.h). The sound module's (AudioSinkPlayer) is opened by QtSoundOutput the
// first time a clip plays; every call and report come on the thread that made it.
class PcmPlayer {
 public:
  virtual ~PcmPlayer() = default;

  // Starts reading `source`, open and holding one clip's bytes, in place of what plays; false
  // when no output device takes it.
  [[nodiscard]] virtual bool Start(QIODevice& source) = 0;
  // Silence at once; nothing is reported for the clip cut off.
  virtual void Stop() = 0;

  // Called from the event loop, once, when the clip started last has played to its end or
  // its device has gone.
  void OnDrained(std::function<void()> drained) { drained_ = std::move(drained); }

 protected:
  void ReportDrained() {
    if (drained_) drained_();
  }

 private:
  std::function<void()> drained_;
};

// The sound module's one entry: a new player of the system's default output, the caller's to
// delete.
using MakePcmPlayer = PcmPlayer* (*)();
inline constexpr const char* kSoundModule = "kansu-sound";
inline constexpr const char* kMakePcmPlayer = "kansu_make_pcm_player";

}  // namespace kansu
