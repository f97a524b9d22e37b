#include "platform/qt/QtSound.h"

#include <QAudioSink>
#include <QMediaDevices>
#include <QMetaObject>

namespace kansu {

QtSoundOutput::QtSoundOutput(std::function<QAudioDevice()> device) : device_(std::move(device)) {
  source_.setBuffer(&bytes_);
}

QtSoundOutput::~QtSoundOutput() { StopSink(); }

QAudioDevice QtSoundOutput::DefaultOutput() { return QMediaDevices::defaultAudioOutput(); }

QAudioFormat QtSoundOutput::Format() {
  QAudioFormat format;
  format.setSampleRate(kSampleRate);
  format.setChannelCount(kChannels);
  format.setSampleFormat(QAudioFormat::Int16);
  return format;
}

bool QtSoundOutput::Play(const SoundClip& clip) {
  Stop();
  const std::vector<std::uint8_t> pcm = Pcm16Bytes(clip);
  bytes_ = QByteArray(reinterpret_cast<const char*>(pcm.data()), static_cast<qsizetype>(pcm.size()));
  source_.open(QIODevice::ReadOnly);
  ++clipNumber_;
  answered_ = StartSink(device_ ? device_() : QAudioDevice(), source_);
  playing_ = answered_;
  if (!answered_) source_.close();
  return answered_;
}

void QtSoundOutput::Stop() {
  StopSink();
  playing_ = false;
  source_.close();
}

bool QtSoundOutput::StartSink(const QAudioDevice& device, QIODevice& source) {
  if (device.isNull() || !device.isFormatSupported(Format())) return false;
  sink_ = std::make_unique<QAudioSink>(device, Format());
  const int number = clipNumber_;
  connect(sink_.get(), &QAudioSink::stateChanged, this, [this, number](QAudio::State state) {
    // Idle with the clip read to its end is the clip played out; stopped with an error is the
    // device gone. Either ends it, after the sink's own signal has returned.
    const bool drained = state == QAudio::IdleState && source_.atEnd();
    const bool failed = state == QAudio::StoppedState && sink_ && sink_->error() != QAudio::NoError;
    if (!drained && !failed) return;
    QMetaObject::invokeMethod(
        this, [this, number] { if (number == clipNumber_) SinkDrained(); }, Qt::QueuedConnection);
  });
  sink_->start(&source);
  return sink_->error() == QAudio::NoError && sink_->state() != QAudio::StoppedState;
}

void QtSoundOutput::StopSink() {
  if (!sink_) return;
  sink_->disconnect(this);
  sink_->stop();
  sink_.reset();
}

void QtSoundOutput::SinkDrained() {
  if (!playing_) return;
  Stop();
  ReportEnded();
}

}  // namespace kansu
