#include "chart/ValueTable.h"

#include <cmath>

#include "board/Colour.h"
#include "model/AreaTable.h"
#include "model/NumberText.h"

namespace kansu {

namespace {

// Pixels of the table box.
constexpr double kFirstColumnLeft = 35;  // the column for x = 0
constexpr double kColumnWidth = 35;      // per cm of x
constexpr double kXRowTop = 25;
constexpr double kTwoDigitShift = 5;  // two-digit numbers start this much further left

// A whole y prints in the larger size; a fractional one, which has more characters, in the
// smaller size, a little lower and further left.
constexpr double kWholeYPoints = 14;
constexpr double kWholeYTop = 70;
constexpr double kFractionYPoints = 12;
constexpr double kFractionYTop = 72;
constexpr double kFractionYShift = 7;
constexpr double kTwoDigitFractionYShift = 3;  // on top of kFractionYShift

constexpr Colour kNormalColour = QBColor(9);  // light blue

bool IsWhole(double value) { return std::floor(value) == value; }

}  // namespace

void PrintTableEntry(Surface& hyo, ExerciseState& state, std::string_view distanceText,
                     std::int16_t mode) {
  const double x = NumberFromText(distanceText);
  if (!IsWhole(x)) return;
  const auto index = AreaIndexOf(x);
  if (!index) return;

  hyo.SetForeColor(mode == 0 ? kNormalColour : kTableFadedColour);
  const double columnLeft = kFirstColumnLeft + kColumnWidth * x;

  hyo.SetCurrentX(columnLeft - (x >= 10 ? kTwoDigitShift : 0));
  hyo.SetCurrentY(kXRowTop);
  hyo.PrintNumber(x);

  Area& entry = state.area[*index];
  entry = entry.CutToOneDecimal();
  const double y = entry.Cm2();

  if (IsWhole(y)) {
    hyo.SetFontSize(kWholeYPoints);
    hyo.SetCurrentY(kWholeYTop);
    hyo.SetCurrentX(columnLeft - (y >= 10 ? kTwoDigitShift : 0));
  } else {
    hyo.SetFontSize(kFractionYPoints);
    hyo.SetCurrentY(kFractionYTop);
    hyo.SetCurrentX(columnLeft - kFractionYShift - (y >= 10 ? kTwoDigitFractionYShift : 0));
  }
  hyo.PrintNumber(y);
}

}  // namespace kansu
