#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QObject>
#include <functional>
#include <memory>

#include "platform/qt/PcmPlayer.h"
#include "toolkit/SoundOutput.h"

namespace kansu {

// The desktop's loudspeaker: the core's samples as 16-bit stereo bytes, played by the sound
// module's player, which is opened with the first clip (not at the start: it brings Qt
// Multimedia and the sound server's libraries). Where the module cannot be opened or no
// device answers, Play says so and nothing else happens.
class QtSoundOutput : public QObject, public SoundOutput {
 public:
  // `open` gives the player, asked once, at the first clip; null is no loudspeaker.
  explicit QtSoundOutput(std::function<std::unique_ptr<PcmPlayer>()> open = OpenSoundModule);
  ~QtSoundOutput() override;

  // The sound module's player of the default output; null when the module cannot be opened.
  static std::unique_ptr<PcmPlayer> OpenSoundModule();

  bool Play(const SoundClip& clip) override;
  void Stop() override;
  bool Playing() const override { return playing_; }
  bool DeviceAnswered() const override { return answered_; }

 protected:
  // Starts playing `source`, open and holding the clip's bytes; false when nothing takes it.
  // A test puts a sink of its own here.
  virtual bool StartSink(QIODevice& source);
  virtual void StopSink();
  // The sink has played all of the clip.
  void SinkDrained();

 private:
  std::function<std::unique_ptr<PcmPlayer>()> open_;
  std::unique_ptr<PcmPlayer> player_;
  bool opened_ = false;  // open_ asked, whatever it gave
  QByteArray bytes_;  // the clip playing, as the sink reads it
  QBuffer source_;
  bool playing_ = false;
  bool answered_ = true;
};

}  // namespace kansu
