#pragma once

#include <cstdint>
#include <string_view>

namespace kansu {

// The automatic run's pause after each step, in milliseconds, for the text of the speed box:
// its number times 5, to the nearest whole millisecond (a half to even), so " 50" pauses
// 250 ms. A text that begins with no number gives 0; zero or less means no pause at all.
// A typed speed cannot make the lesson wait more than a minute per step.
std::int32_t PauseForSpeed(std::string_view speedText);

inline constexpr std::int32_t kLongestPauseMs = 60000;

}  // namespace kansu
