// Run in a locale that writes the decimal point as a comma (ctest sets LC_ALL and LOCPATH to
// one the tests compile for themselves): the texts the program writes must read back as the
// numbers they show, in the read-out, the table and the graph alike.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <string>
#include <vector>

#include "RunningForm.h"
#include "model/NumberText.h"

namespace kansu {
namespace {

using test::RunningForm;
using K = PieceKind;

// The C library's decimal point, as the application object left it.
std::string DecimalPoint() { return std::localeconv()->decimal_point; }

TEST(CommaLocale, NumbersReadBackAsTheyWereWritten) {
  ASSERT_EQ(DecimalPoint(), ",") << "the comma locale is not in effect";
  const struct {
    double value;
    const char* text;
  } cases[] = {{0.5, " .5"},      {1.5, " 1.5"},  {7.5, " 7.5"},
               {18.75, " 18.75"}, {-2.5, "-2.5"}, {0.0000125, " 1.25E-05"}};
  for (const auto& c : cases) EXPECT_EQ(NumberText(c.value), c.text);
  // What screen readers are told: one decimal, with a point.
  EXPECT_EQ(OneDecimalText(6.1), "6.1");
  EXPECT_EQ(OneDecimalText(18.75), "18.8");
  for (const double value : {0.5, 1.5, 7.5, 18.75, -2.5, 26.05}) {
    EXPECT_EQ(NumberFromText(NumberText(value)), value) << NumberText(value);
  }
}

// Fifteen steps out with the table and the graph shown: the read-out's text, then the kept
// images of the board, the table and the graph.
struct Lesson {
  std::string readOut;
  std::vector<std::uint32_t> images;
};

Lesson FifteenSteps() {
  RunningForm running;
  Form1& form = running.Form();
  running.Compose({K::Triangle, K::Square, K::QuarterCircle});
  running.Toggle(form.Check3());
  running.Toggle(form.Check2());
  for (int k = 0; k < 15; ++k) running.Click(form.susumu());
  return {form.Text1().Text(), running.KeptImages()};
}

TEST(CommaLocale, TheWindowShowsWhatItShowsInTheClassicLocale) {
  ASSERT_EQ(DecimalPoint(), ",") << "the comma locale is not in effect";
  const Lesson comma = FifteenSteps();
  EXPECT_EQ(comma.readOut, " 7.5");
  std::setlocale(LC_NUMERIC, "C");
  const Lesson classic = FifteenSteps();
  std::setlocale(LC_NUMERIC, "");
  EXPECT_EQ(classic.readOut, " 7.5");
  EXPECT_TRUE(comma.images == classic.images) << "the table or the graph differs";
}

}  // namespace
}  // namespace kansu
