#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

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

TEST(OneDecimalText, RoundsAsPrintfDoesTheExactBinaryValue) {
  // clang-format off
  const struct {
    double value;
    const char* expected;
  } cases[] = {
      {0, "0.0"},        {-0.0, "-0.0"},     {0.25, "0.2"},      {0.75, "0.8"},
      {0.35, "0.3"},     {0.45, "0.5"},      {2.25, "2.2"},      {-2.25, "-2.2"},
      {6.1, "6.1"},      {18.75, "18.8"},    {26.05, "26.1"},    {-0.04, "-0.0"},
      {99.95, "100.0"},  {1e16, "10000000000000000.0"},         {0.05, "0.1"},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(OneDecimalText(c.value), c.expected) << c.value;
}

// Every value a lesson or a worksheet writes, and many that lie on a rounding edge, come out
// as the C library's printf writes them in the C locale (where the tests run).
TEST(NumberTexts, WriteWhatPrintfWrites) {
  std::vector<double> values;
  for (int i = -2000; i <= 2000; ++i) {
    values.push_back(i * 0.025);
    values.push_back(i * 0.05 + 0.0000001);
    values.push_back(i / 7.0);
    values.push_back(i * 1e-7);
  }
  for (const double value : {1e15, 123456789012345.6, 1e21, 1.5e-300, 1.7976931348623157e308,
                             5e-324, 2.0 / 3, 1e-5, 0.0001}) {
    values.push_back(value);
    values.push_back(-value);
  }
  char printed[400];
  for (const double value : values) {
    std::snprintf(printed, sizeof printed, "%.1f", value);
    ASSERT_EQ(OneDecimalText(value), printed) << value;
    // printf's digits with the sign place and no leading zero, as the program writes them.
    std::snprintf(printed, sizeof printed, "%.15G", std::abs(value));
    const std::string_view digits = printed;
    std::string expected(1, value < 0 ? '-' : ' ');
    expected.append(digits.substr(digits.substr(0, 2) == "0." ? 1 : 0));
    ASSERT_EQ(NumberText(value), expected) << value;
  }
}

}  // namespace
}  // namespace kansu
