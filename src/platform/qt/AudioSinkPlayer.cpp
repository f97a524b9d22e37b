/*
 * Plays one clip at a time: the sink pulls bytes from the caller's source, and its state changes
 * become a queued ReportDrained. The source is held by bare pointer, so it must stay alive until
 * Stop or the next Start.
 */
#include "platform/qt/AudioSinkPlayer.h"

#include <QAudioSink>
#include <QMediaDevices>
#include <QMetaObject>

#include "sound/SoundClip.h"

namespace kansu {

AudioSinkPlayer::AudioSinkPlayer(std::function<QAudioDevice()> device)
    : device_(std::move(device)) {}

AudioSinkPlayer::~AudioSinkPlayer() { Stop(); }

QAudioDevice AudioSinkPlayer::DefaultOutput() { return QMediaDevices::defaultAudioOutput(); }

QAudioFormat AudioSinkPlayer::Format() {
  QAudioFormat format;
  format.setSampleRate(kSampleRate);
  format.setChannelCount(kChannels);
  format.setSampleFormat(QAudioFormat::Int16);
  return format;
}

bool AudioSinkPlayer::Start(QIODevice& source) {
  Stop();
  // Counted even if this start then fails, so a report queued by clip 3 finds 4 here and does
  // nothing.
  const int number = ++clipNumber_;
  const QAudioDevice device = device_ ? device_() : QAudioDevice();
  if (device.isNull() || !device.isFormatSupported(Format())) return false;
  source_ = &source;
  sink_ = std::make_unique<QAudioSink>(device, Format());
  connect(sink_.get(), &QAudioSink::stateChanged, this, [this, number](QAudio::State state) {
    // Idle with the clip read to its end is the clip played out; stopped with an error is the
    // device gone. Either ends it, after the sink's own signal has returned.
    const bool drained = state == QAudio::IdleState && source_ && source_->atEnd();
    const bool failed = state == QAudio::StoppedState && sink_ && sink_->error() != QAudio::NoError;
    if (!drained && !failed) return;
    QMetaObject::invokeMethod(
        this, [this, number] { if (number == clipNumber_ && sink_) ReportDrained(); },
        Qt::QueuedConnection);
  });
  sink_->start(&source);
  return sink_->error() == QAudio::NoError && sink_->state() != QAudio::StoppedState;
}

void AudioSinkPlayer::Stop() {
  source_ = nullptr;
  if (!sink_) return;
  // Disconnected first, so that the state change stop() causes does not reach the handler. A
  // report already queued still arrives, but finds no sink or a newer clip number.
  sink_->disconnect(this);
  sink_->stop();
  sink_.reset();
}

}  // namespace kansu

extern "C" Q_DECL_EXPORT kansu::PcmPlayer* kansu_make_pcm_player() {
  return new kansu::AudioSinkPlayer();
}
