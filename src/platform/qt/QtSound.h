#pragma once

#include <QAudioDevice>
#include <QAudioFormat>
#include <QBuffer>
#include <QByteArray>
#include <QObject>
#include <functional>
#include <memory>

#include "toolkit/SoundOutput.h"

class QAudioSink;

namespace kansu {

// The desktop's loudspeaker: the core's samples as 16-bit stereo bytes, pulled by a
// QAudioSink of the chosen output device. Where no device answers, Play says so and nothing
// else happens.
class QtSoundOutput : public QObject, public SoundOutput {
 public:
  // `device` gives the output to play on, asked again for each clip, so that a loudspeaker
  // plugged in after the start is found: the system's default output unless told otherwise.
  explicit QtSoundOutput(std::function<QAudioDevice()> device = DefaultOutput);
  ~QtSoundOutput() override;

  static QAudioDevice DefaultOutput();
  // What every clip is played as: kSampleRate frames a second, two channels, 16-bit.
  static QAudioFormat Format();

  bool Play(const SoundClip& clip) override;
  void Stop() override;
  bool Playing() const override { return playing_; }
  bool DeviceAnswered() const override { return answered_; }

 protected:
  // Starts a sink of `device` reading `source`, open and holding the clip's bytes in Format();
  // false when the device does not take it. A test puts a sink of its own here.
  virtual bool StartSink(const QAudioDevice& device, QIODevice& source);
  virtual void StopSink();
  // The sink has played all of the clip.
  void SinkDrained();

 private:
  std::function<QAudioDevice()> device_;
  QByteArray bytes_;  // the clip playing, as the sink reads it
  QBuffer source_;
  std::unique_ptr<QAudioSink> sink_;
  int clipNumber_ = 0;  // tells a late report of a clip replaced from the one playing
  bool playing_ = false;
  bool answered_ = true;
};

}  // namespace kansu
