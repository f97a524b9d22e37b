#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/NumberText.h"

namespace kansu {
namespace {

TEST(NumberFromText, ReadsTheNumberATextBeginsWith) {
  // clang-format off
  const struct {
    std::string text;
    double expected;
  } cases[] = {
      {"", 0},
      {" 0.0", 0},
      {" 10.5", 10.5},
      {"50", 50},
      {" 50", 50},
      {"  0", 0},
      {"200", 200},
      {"2.5", 2.5},
      {".5", 0.5},
      {"5.", 5},
      {"-2.5", -2.5},
      {"+3", 3},
      {"- 5", -5},            // blanks are skipped wherever they stand
      {" 1 0 . 5", 10.5},
      {"\t7\n", 7},
      {"12abc", 12},          // reading stops at the first character that cannot continue
      {"1.2.3", 1.2},
      {"3-4", 3},
      {"1e5", 1},             // no exponent
      {"abc", 0},
      {"-", 0},
      {".", 0},
      {"--1", 0},
      {"+-1", 0},
      {"x5", 0},
      {"\xef\xbc\x95", 0},    // a full-width digit is no number
      {"-0", 0},
      {std::string(400, '9'), 0},  // too large to hold
      {std::string(10000, '1'), 0},
      {std::string(9999, '0') + "1", 1},
      {"0." + std::string(9997, '0') + "1", 0},  // too small to hold
      {std::string(10000, ' '), 0},
      {std::string(10000, 'z'), 0},
  };
  // clang-format on
  for (const auto& c : cases) {
    const double value = NumberFromText(c.text);
    EXPECT_EQ(value, c.expected) << '"' << c.text.substr(0, 20) << '"';
    EXPECT_FALSE(std::signbit(value) && value == 0) << "negative zero from " << c.text;
  }
}

TEST(NumberText, WritesANumberWithItsSignPlaceAndNoLeadingZero) {
  // clang-format off
  const struct {
    double value;
    const char* expected;
  } cases[] = {
      {0, " 0"},       {-0.0, " 0"},        {0.5, " .5"},        {-0.5, "-.5"},
      {1.5, " 1.5"},   {10, " 10"},         {15, " 15"},         {27.5, " 27.5"},
      {-3, "-3"},      {0.1 + 0.2, " .3"},  {1.0 / 3, " .333333333333333"},
      {80, " 80"},     {1e16, " 1E+16"},    {0.00001, " 1E-05"},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(NumberText(c.value), c.expected) << c.value;
}

TEST(NumberText, ReadsBackAsTheSameNumber) {
  for (double value : {0.0, 0.5, 1.0, 2.5, 13.8, 19.8, 26.05, 37.5, 75.0, -4.25}) {
    EXPECT_EQ(NumberFromText(NumberText(value)), value) << value;
  }
}

}  // namespace
}  // namespace kansu
