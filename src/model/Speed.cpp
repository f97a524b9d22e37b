/*
 * Scales the typed speed to milliseconds and caps only the top, so a negative speed can come out
 * negative.
 */
#include "model/Speed.h"

#include <algorithm>

#include "model/Int16.h"
#include "model/NumberText.h"

namespace kansu {

namespace {

constexpr double kMillisecondsPerSpeedUnit = 5;

}  // namespace

std::int32_t PauseForSpeed(std::string_view speedText) {
  return std::min(ToInt32(NumberFromText(speedText) * kMillisecondsPerSpeedUnit), kLongestPauseMs);
}

}  // namespace kansu
