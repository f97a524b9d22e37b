#include "sound/GraphSound.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "sound/PitchScale.h"

namespace kansu {

namespace {

constexpr double kLevel = 0.25;        // the tone's amplitude, full scale 1
constexpr double kFadeSeconds = 0.015;  // the ramps at both ends
constexpr double kTickSeconds = 0.012;
// At the height of a tick the tone is this much louder and carries its octave at this share
// of the fundamental. Below a half, the octave adds no zero crossing to the tone, so the
// tick brightens the sound without blurring its pitch.
constexpr double kTickLouder = 0.8;
constexpr double kTickOctave = 0.45;

// 0 at the ends, 1 in the middle: the raised-cosine ramps of a clip `frames` long.
double Fade(std::size_t frame, std::size_t frames, double fadeFrames) {
  const double fromEnd = static_cast<double>(std::min(frame, frames - 1 - frame));
  if (fromEnd >= fadeFrames) return 1;
  const double s = std::sin(std::numbers::pi / 2 * fromEnd / fadeFrames);
  return s * s;
}

// y at `index` half-centimetres, along the straight segments between the points.
double AreaAlong(std::span<const Area> points, double index) {
  const auto below = static_cast<std::size_t>(std::floor(index));
  if (below + 1 >= points.size()) return points.back().Cm2();
  const double share = index - static_cast<double>(below);
  return points[below].Cm2() * (1 - share) + points[below + 1].Cm2() * share;
}

// The tone of one frame: the phase advanced by the pitch, the tick's brightness and swell.
struct Voice {
  double phase = 0;  // radians, kept continuous across every change of pitch
  float Next(double pitch, double tick) {
    phase = std::fmod(phase + 2 * std::numbers::pi * pitch / kSampleRate, 2 * std::numbers::pi);
    const double tone = std::sin(phase) + kTickOctave * tick * std::sin(2 * phase);
    return static_cast<float>(kLevel * (1 + kTickLouder * tick) * tone);
  }
};

void Put(SoundClip& clip, std::size_t frame, double sample, EarGains ears) {
  clip.samples[kChannels * frame] = static_cast<float>(sample * ears.left);
  clip.samples[kChannels * frame + 1] = static_cast<float>(sample * ears.right);
}

}  // namespace

SoundClip SoundOfGraph(std::span<const Area> points) {
  SoundClip clip;
  if (points.size() < 2) return clip;
  const auto frames = static_cast<std::size_t>(kGraphSeconds * kSampleRate);
  clip.samples.assign(frames * kChannels, 0.0f);
  const double lastIndex = static_cast<double>(points.size() - 1);  // half-centimetres
  const double lastX = lastIndex / 2;
  const double framesPerCm = static_cast<double>(frames) / lastX;
  const double tickFrames = kTickSeconds * kSampleRate;

  Voice voice;
  for (std::size_t frame = 0; frame < frames; ++frame) {
    const double x = static_cast<double>(frame) / framesPerCm;
    // Past each whole centimetre (not the start), a bump of tickFrames.
    const double sinceWhole = (x - std::floor(x)) * framesPerCm;
    const double tick = x >= 1 && sinceWhole < tickFrames
                            ? std::sin(std::numbers::pi * sinceWhole / tickFrames)
                            : 0;
    const double pitch = PitchOf(AreaAlong(points, 2 * x));
    const double sample = voice.Next(pitch, tick) * Fade(frame, frames, kFadeSeconds * kSampleRate);
    Put(clip, frame, sample, PanOf(x));
  }
  return clip;
}

SoundClip SoundOfStep(double x, Area y) {
  SoundClip clip;
  const auto frames = static_cast<std::size_t>(kStepToneSeconds * kSampleRate);
  clip.samples.assign(frames * kChannels, 0.0f);
  const double pitch = PitchOf(y.Cm2());
  const EarGains ears = PanOf(x);
  Voice voice;
  for (std::size_t frame = 0; frame < frames; ++frame) {
    Put(clip, frame, voice.Next(pitch, 0) * Fade(frame, frames, kFadeSeconds * kSampleRate), ears);
  }
  return clip;
}

}  // namespace kansu
