#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "Ink.h"
#include "TestFont.h"
#include "chart/ValueTable.h"
#include "model/AreaTable.h"

namespace kansu {
namespace {

using test::Describe;
using test::InkOf;
using K = PieceKind;

constexpr Colour kBack = 0xC0FFFF;  // the table box's pale yellow
constexpr Colour kBlue = 0xFF0000;
constexpr Colour kPale = 0xC0FFC0;
// The rule between the two rows lies at y = 56: the x row above it, the y row below.
constexpr PixelRect kXRow{0, 0, 605, 56};
constexpr PixelRect kYRow{0, 56, 605, 109};

// The table box as the window sets it up: 605 × 109 drawable pixels, bold, 14.25 points.
Surface Hyo() {
  Surface hyo(605, 109, kBack);
  hyo.SetFont(test::JapaneseFont());
  hyo.SetFontBold(true);
  hyo.SetFontSize(14.25);
  return hyo;
}

ExerciseState Built(std::array<K, 3> cells) {
  ExerciseState state;
  state.arcArea = kQuarterCircleProfile;
  state.cells = cells;
  BuildAreaTable(state);
  return state;
}

void PrintAt(Surface& surface, Colour colour, double points, double left, double top,
             const std::string& text) {
  surface.SetForeColor(colour);
  surface.SetFontSize(points);
  surface.SetCurrentX(left);
  surface.SetCurrentY(top);
  surface.Print(text);
}

// Each expectation is the same text printed at the place given on an identical box, and the
// inks must match to the pixel. Comparing the ink's edges with the place itself would need a
// tolerance for the blank of the sign place and the digit's side bearing (4 to 7 pixels with
// this font), more than the 3- and 5-pixel shifts of two-digit numbers that these cases are about.
TEST(PrintTableEntry, PrintsEachRowAtItsPlaceAndSize) {
  const struct {
    std::array<K, 3> cells;
    const char* readOut;
    const char* xText;
    double xLeft;
    const char* yText;
    double yPoints, yLeft, yTop;
  } cases[] = {
      {{K::None, K::None, K::None}, " 0.0", " 0 ", 35, " 0 ", 14, 35, 70},
      {{K::None, K::None, K::None}, " 10.0", " 10 ", 380, " 0 ", 14, 385, 70},
      {{K::Triangle, K::None, K::None}, " 1.0", " 1 ", 70, " .5 ", 12, 63, 72},
      {{K::Triangle, K::None, K::None}, " 3.0", " 3 ", 140, " 4.5 ", 12, 133, 72},
      {{K::Square, K::HalfRect, K::None}, " 6.0", " 6 ", 245, " 27.5 ", 12, 235, 72},
      {{K::Square, K::Triangle, K::None}, " 7.0", " 7 ", 280, " 27 ", 14, 275, 70},
      // The quarter circle three cm out is exactly 10, a two-digit whole number.
      {{K::QuarterCircle, K::None, K::None}, " 3.0", " 3 ", 140, " 10 ", 14, 135, 70},
      {{K::Square, K::Square, K::Square}, " 15.0", " 15 ", 555, " 75 ", 14, 555, 70},
      // The last entry of the table; the column runs off the box's right edge.
      {{K::Square, K::Square, K::Square}, " 16", " 16 ", 590, " 75 ", 14, 590, 70},
      // A read-out that begins with no number is the x = 0 column.
      {{K::Square, K::None, K::None}, "χ", " 0 ", 35, " 0 ", 14, 35, 70},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.readOut);
    ExerciseState state = Built(c.cells);
    Surface hyo = Hyo();
    PrintTableEntry(hyo, state, c.readOut, 0);

    Surface expected = Hyo();
    PrintAt(expected, kBlue, 14.25, c.xLeft, 25, c.xText);
    PrintAt(expected, kBlue, c.yPoints, c.yLeft, c.yTop, c.yText);
    EXPECT_EQ(Describe(InkOf(hyo, kBlue, kXRow)), Describe(InkOf(expected, kBlue, kXRow)));
    EXPECT_EQ(Describe(InkOf(hyo, kBlue, kYRow)), Describe(InkOf(expected, kBlue, kYRow)));
    EXPECT_EQ(test::OtherPixels(hyo, kBack, kBlue), 0);
    EXPECT_EQ(hyo.FontSize(), c.yPoints);
  }
}

TEST(PrintTableEntry, TheXRowPrintsInTheSizeThePreviousYRowLeft) {
  // A triangle alone: y = 0, .5, 2, 4.5, 8, 12.5 for x = 0 … 5, whole and fractional in turn,
  // so the x rows after the first alternate between 14 and 12 points.
  const struct {
    const char* readOut;
    const char* xText;
    double xPoints, xLeft;
    const char* yText;
    double yPoints, yLeft, yTop;
  } columns[] = {
      {" 0.0", " 0 ", 14.25, 35, " 0 ", 14, 35, 70},
      {" 1.0", " 1 ", 14, 70, " .5 ", 12, 63, 72},
      {" 2.0", " 2 ", 12, 105, " 2 ", 14, 105, 70},
      {" 3.0", " 3 ", 14, 140, " 4.5 ", 12, 133, 72},
      {" 4.0", " 4 ", 12, 175, " 8 ", 14, 175, 70},
      {" 5.0", " 5 ", 14, 210, " 12.5 ", 12, 200, 72},
  };
  ExerciseState state = Built({K::Triangle, K::None, K::None});
  Surface hyo = Hyo();
  Surface expected = Hyo();
  for (const auto& c : columns) {
    PrintTableEntry(hyo, state, c.readOut, 0);
    PrintAt(expected, kBlue, c.xPoints, c.xLeft, 25, c.xText);
    PrintAt(expected, kBlue, c.yPoints, c.yLeft, c.yTop, c.yText);
  }
  for (const auto& c : columns) {
    SCOPED_TRACE(c.readOut);
    const PixelRect xCell{static_cast<int>(c.xLeft) - 5, 0, static_cast<int>(c.xLeft) + 30, 56};
    EXPECT_EQ(Describe(InkOf(hyo, kBlue, xCell)), Describe(InkOf(expected, kBlue, xCell)));
  }
  EXPECT_TRUE(test::SameImage(hyo, expected));
}

TEST(PrintTableEntry, APaleReprintCoversTheColumnWhenBothXRowsHaveOneSize) {
  const struct {
    double pointsBefore;  // left by the previous column's y row, or the box's start size
    std::array<K, 3> cells;
    const char* readOut;
    bool blueLeftInXRow;
  } cases[] = {
      // y = 27 is whole: both calls leave 14 points, so the reprint's x row is at 14 too.
      {14, {K::Square, K::Triangle, K::None}, " 7.0", false},
      {14.25, {K::Square, K::Triangle, K::None}, " 7.0", true},
      // y = 4.5 is fractional: the reprint's x row is at 12 points.
      {12, {K::Triangle, K::None, K::None}, " 3.0", false},
      {14, {K::Triangle, K::None, K::None}, " 3.0", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.readOut << " after " << c.pointsBefore << " pt");
    ExerciseState state = Built(c.cells);
    Surface hyo = Hyo();
    hyo.SetFontSize(c.pointsBefore);
    PrintTableEntry(hyo, state, c.readOut, 0);
    const int blueY = InkOf(hyo, kBlue, kYRow).count;
    ASSERT_GT(InkOf(hyo, kBlue, kXRow).count, 0);

    PrintTableEntry(hyo, state, c.readOut, 1);
    EXPECT_EQ(InkOf(hyo, kBlue, kYRow).count, 0);
    EXPECT_EQ(InkOf(hyo, kPale, kYRow).count, blueY);
    EXPECT_EQ(InkOf(hyo, kBlue, kXRow).count > 0, c.blueLeftInXRow);
    EXPECT_GT(InkOf(hyo, kPale, kXRow).count, 0);
  }
}

TEST(PrintTableEntry, ThePrintedEntryIsCutToOneDecimalInPlace) {
  const struct {
    int fortieths;     // the entry before, in fortieths of a cm²
    int cutFortieths;  // after
    const char* yText;
    double yPoints, yLeft, yTop;
  } cases[] = {
      {551, 548, " 13.7 ", 12, 35 + 140 - 10, 72},  // 13.775 → 13.7
      {553, 552, " 13.8 ", 12, 35 + 140 - 10, 72},  // 13.825 → 13.8
      {559, 556, " 13.9 ", 12, 35 + 140 - 10, 72},  // 13.975 → 13.9, cut, not rounded
      {552, 552, " 13.8 ", 12, 35 + 140 - 10, 72},  // already one decimal
      {1080, 1080, " 27 ", 14, 35 + 140 - 5, 70},
      {41, 40, " 1 ", 14, 35 + 140, 70},  // 1.025 → 1, now whole
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fortieths);
    ExerciseState state;
    state.area[8] = Area::FromFortieths(c.fortieths);
    state.area[7] = Area::FromFortieths(c.fortieths);
    Surface hyo = Hyo();
    PrintTableEntry(hyo, state, " 4.0", 0);
    EXPECT_EQ(state.area[8].Fortieths(), c.cutFortieths);
    EXPECT_EQ(state.area[7].Fortieths(), c.fortieths);  // only the entry printed is cut

    Surface expected = Hyo();
    PrintAt(expected, kBlue, c.yPoints, c.yLeft, c.yTop, c.yText);
    EXPECT_EQ(Describe(InkOf(hyo, kBlue, kYRow)), Describe(InkOf(expected, kBlue, kYRow)));
  }
}

TEST(PrintTableEntry, AFractionalOrOutOfTableDistanceDrawsAndChangesNothing) {
  const std::string huge = "1" + std::string(300, '0');  // 1e300, read as a whole number
  const std::vector<std::string> readOuts = {" 2.5", " 0.5", " 17.0", " 16.5",
                                             "-1",   "-0.5", huge,    "-" + huge};
  for (const std::string& readOut : readOuts) {
    SCOPED_TRACE(readOut);
    ExerciseState state;
    // Entries that are not whole tenths, so that any cut would show.
    for (int n = 0; n < kAreaTableSize; ++n) state.area[n] = Area::FromFortieths(41 * n + 1);
    const auto areaBefore = state.area;
    Surface hyo = Hyo();
    hyo.SetForeColor(0x123456);
    hyo.SetCurrentX(7);
    hyo.SetCurrentY(9);

    PrintTableEntry(hyo, state, readOut, 0);
    PrintTableEntry(hyo, state, readOut, 1);
    EXPECT_EQ(InkOf(hyo, kBack).count, 605 * 109);
    EXPECT_TRUE(state.area == areaBefore);
    EXPECT_EQ(hyo.ForeColor(), 0x123456u);
    EXPECT_EQ(hyo.FontSize(), 14.25);
    EXPECT_EQ(hyo.CurrentX(), 7);
    EXPECT_EQ(hyo.CurrentY(), 9);
  }
}

}  // namespace
}  // namespace kansu
