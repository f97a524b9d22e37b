#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kansu {

// Frames per second of every sound the program makes: what Web Audio and the desktop's sound
// servers take without resampling.
inline constexpr int kSampleRate = 48000;
inline constexpr int kChannels = 2;  // left, right

// A stereo sound ready to play: samples interleaved left, right, left, right …, each in
// −1 … 1, at kSampleRate frames a second.
struct SoundClip {
  std::vector<float> samples;

  std::size_t Frames() const { return samples.size() / kChannels; }
  double Seconds() const { return static_cast<double>(Frames()) / kSampleRate; }
  bool Empty() const { return samples.empty(); }
  float Left(std::size_t frame) const { return samples[kChannels * frame]; }
  float Right(std::size_t frame) const { return samples[kChannels * frame + 1]; }
};

// The clip as signed 16-bit little-endian samples, interleaved as they are: the bytes a sound
// device that takes 16-bit stereo plays. Values beyond ±1 are held at full scale.
std::vector<std::uint8_t> Pcm16Bytes(const SoundClip& clip);

}  // namespace kansu
