/*
 * Turns a clip's float samples into a byte stream, two bytes a sample in the clip's own order.
 */
#include "sound/SoundClip.h"

#include <algorithm>
#include <cmath>

namespace kansu {

std::vector<std::uint8_t> Pcm16Bytes(const SoundClip& clip) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(clip.samples.size() * 2);
  for (const float sample : clip.samples) {
    const float held = std::clamp(sample, -1.0f, 1.0f);
    // Scaling by 32767 keeps +1 within 16 bits; −1 becomes −32767.
    const auto value = static_cast<std::int16_t>(std::lround(held * 32767.0f));
    const auto bits = static_cast<std::uint16_t>(value);
    // Low byte first: 0.5 rounds to 16384, 0x4000, and goes out as 00 40.
    bytes.push_back(static_cast<std::uint8_t>(bits & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(bits >> 8));
  }
  return bytes;
}

}  // namespace kansu
