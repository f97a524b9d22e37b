#pragma once

namespace kansu {

// How the lesson's values are heard. The pitch follows y on a musical scale: 220 Hz (the A
// below middle C) at y = 0 cm², up an octave for every 40 cm², so 880 Hz at 80 cm²; equal
// steps of y are equal musical intervals. The sound moves from the left ear to the right as
// x goes from 0 to 15 cm.
inline constexpr double kPitchAtZero = 220;        // Hz at y = 0
inline constexpr double kAreaPerOctave = 40;       // cm² that raise the pitch an octave
inline constexpr double kPanWidthCm = 15;          // x at the right ear; 0 is the left

// The tone's frequency, Hz, for y in cm².
double PitchOf(double y);

// The gains of the two ears for x in cm, equal in power wherever the sound stands (x outside
// 0 … 15 is held at its end).
struct EarGains {
  double left;
  double right;
};
EarGains PanOf(double x);

}  // namespace kansu
