#pragma once

#include <QAudioDevice>
#include <QAudioFormat>
#include <QObject>
#include <functional>
#include <memory>

#include "platform/qt/PcmPlayer.h"

class QAudioSink;

namespace kansu {

// The sound module's player: a QAudioSink of the chosen output device pulling the bytes.
// Built into the module alone, with Qt Multimedia, so that the program loads neither until
// the first sound.
class AudioSinkPlayer : public QObject, public PcmPlayer {
 public:
  // `device` gives the output to play on, asked again for each clip, so that a loudspeaker
  // plugged in after the start is found: the system's default output unless told otherwise.
  explicit AudioSinkPlayer(std::function<QAudioDevice()> device = DefaultOutput);
  ~AudioSinkPlayer() override;

  static QAudioDevice DefaultOutput();
  // What every clip is played as: kSampleRate frames a second, two channels, 16-bit.
  static QAudioFormat Format();

  bool Start(QIODevice& source) override;
  void Stop() override;

 private:
  std::function<QAudioDevice()> device_;
  std::unique_ptr<QAudioSink> sink_;
  QIODevice* source_ = nullptr;
  int clipNumber_ = 0;  // tells a late report of a clip replaced from the one playing
};

}  // namespace kansu
