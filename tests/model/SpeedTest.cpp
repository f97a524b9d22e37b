/*
 * Checks the pause worked out from a speed text: five times its number, rounded half to even, at
 * most 60000.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/Speed.h"

namespace kansu {
namespace {

TEST(PauseForSpeed, TheSpeedTextTimesFiveMilliseconds) {
  const struct {
    std::string text;
    std::int32_t pause;
  } cases[] = {
      {"  0", 0},
      {" 10", 50},
      {" 20", 100},
      {" 50", 250},
      {"50", 250},
      {"100", 500},
      {"200", 1000},
      {"2.5", 12},  // 12.5 to the even neighbour
      {"2.7", 14},
      {"3.5", 18},
      {"abc", 0},
      {"", 0},
      {"-5", -25},
      {"12000", 60000},
      {"99999999999", 60000},
      {std::string(400, '9'), 0},
  };
  // "2.7" gives 13.5, so 14; unreadable text gives 0, and a negative number stays negative.
  for (const auto& c : cases) EXPECT_EQ(PauseForSpeed(c.text), c.pause) << '"' << c.text << '"';
}

}  // namespace
}  // namespace kansu
