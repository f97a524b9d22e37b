#pragma once

// What a listener's ear would take from a clip, measured from its samples alone: the pitch
// from the zero crossings, the loudness of each ear, and where short swells of loudness fall.

#include <cmath>
#include <cstddef>
#include <vector>

#include "sound/SoundClip.h"

namespace kansu::test {

inline double Mono(const SoundClip& clip, std::size_t frame) {
  return static_cast<double>(clip.Left(frame)) + clip.Right(frame);
}

inline std::size_t FrameAt(double seconds) {
  return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

// The frequency, Hz, of the sound between two times (seconds): whole periods between the
// first and the last upward zero crossing, each crossing placed between its two samples.
inline double PitchBetween(const SoundClip& clip, double from, double to) {
  std::vector<double> crossings;
  for (std::size_t frame = FrameAt(from) + 1; frame < FrameAt(to) && frame < clip.Frames(); ++frame) {
    const double before = Mono(clip, frame - 1), now = Mono(clip, frame);
    if (before < 0 && now >= 0) {
      crossings.push_back(static_cast<double>(frame) - now / (now - before));
    }
  }
  if (crossings.size() < 2) return 0;
  return static_cast<double>(crossings.size() - 1) * kSampleRate /
         (crossings.back() - crossings.front());
}

// The root-mean-square level of one ear (0 left, 1 right) between two times.
inline double LoudnessBetween(const SoundClip& clip, int ear, double from, double to) {
  double sum = 0;
  std::size_t count = 0;
  for (std::size_t frame = FrameAt(from); frame < FrameAt(to) && frame < clip.Frames(); ++frame) {
    const double sample = ear == 0 ? clip.Left(frame) : clip.Right(frame);
    sum += sample * sample;
    ++count;
  }
  return count ? std::sqrt(sum / static_cast<double>(count)) : 0;
}

// The times, seconds, of the swells: moments where the sound over 4 ms is more than a third
// louder than over the 60 ms around it, each swell given by its loudest moment and lasting
// until the sound is back within a tenth of its surroundings.
inline std::vector<double> SwellTimes(const SoundClip& clip) {
  const auto level = [&](std::size_t centre, std::size_t half) {
    double sum = 0;
    std::size_t count = 0;
    for (std::size_t f = centre > half ? centre - half : 0; f < centre + half && f < clip.Frames(); ++f) {
      sum += Mono(clip, f) * Mono(clip, f);
      ++count;
    }
    return count ? std::sqrt(sum / static_cast<double>(count)) : 0;
  };
  const std::size_t step = FrameAt(0.001);
  std::vector<double> times;
  double bestRatio = 0, bestTime = 0;
  bool inSwell = false;
  for (std::size_t frame = FrameAt(0.05); frame + FrameAt(0.05) < clip.Frames(); frame += step) {
    const double around = level(frame, FrameAt(0.03));
    const double ratio = around > 0 ? level(frame, FrameAt(0.002)) / around : 0;
    if (ratio > 4.0 / 3) {
      if (!inSwell || ratio > bestRatio) {
        bestRatio = ratio;
        bestTime = static_cast<double>(frame) / kSampleRate;
      }
      inSwell = true;
    } else if (inSwell && ratio < 1.1) {
      times.push_back(bestTime);
      inSwell = false;
      bestRatio = 0;
    }
  }
  return times;
}

}  // namespace kansu::test
