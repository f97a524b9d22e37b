/*
 * Turns a clip into bytes held in a member buffer and feeds them to a player that is opened at the
 * first Play. Playing lasts until Stop, a new Play or the player's drained callback, which also
 * reports the end.
 */
#include "platform/qt/QtSound.h"

#include "platform/qt/ModuleLibrary.h"

namespace kansu {

QtSoundOutput::QtSoundOutput(std::function<std::unique_ptr<PcmPlayer>()> open)
    : open_(std::move(open)) {
  source_.setBuffer(&bytes_);
}

QtSoundOutput::~QtSoundOutput() { StopSink(); }

std::unique_ptr<PcmPlayer> QtSoundOutput::OpenSoundModule() {
  const auto make = reinterpret_cast<MakePcmPlayer>(ModuleFunction(kSoundModule, kMakePcmPlayer));
  return std::unique_ptr<PcmPlayer>(make ? make() : nullptr);
}

bool QtSoundOutput::Play(const SoundClip& clip) {
  // Ends the old clip before bytes_, which its sink reads, is replaced.
  Stop();
  const std::vector<std::uint8_t> pcm = Pcm16Bytes(clip);
  bytes_ = QByteArray(reinterpret_cast<const char*>(pcm.data()), static_cast<qsizetype>(pcm.size()));
  source_.open(QIODevice::ReadOnly);
  answered_ = StartSink(source_);
  playing_ = answered_;
  if (!answered_) source_.close();
  return answered_;
}

void QtSoundOutput::Stop() {
  StopSink();
  playing_ = false;
  source_.close();
}

bool QtSoundOutput::StartSink(QIODevice& source) {
  if (!opened_) {
    opened_ = true;
    player_ = open_ ? open_() : nullptr;
    if (player_) player_->OnDrained([this] { SinkDrained(); });
  }
  return player_ && player_->Start(source);
}

void QtSoundOutput::StopSink() {
  if (player_) player_->Stop();
}

void QtSoundOutput::SinkDrained() {
  if (!playing_) return;
  // Stopped first, so whoever hears of the end finds Playing false.
  Stop();
  ReportEnded();
}

}  // namespace kansu
