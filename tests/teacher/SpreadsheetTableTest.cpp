// The table for a spreadsheet against areas the test works out itself from the pieces' shapes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "model/AreaTable.h"
#include "teacher/SpreadsheetTable.h"

namespace kansu {
namespace {

// The area, in cm², of the part of a piece within d cm of its cell's left end (0 ≤ d ≤ 5).
double PartArea(PieceKind kind, int d) {
  // The quarter circle's is the lesson's stored profile, read at whole centimetres.
  constexpr double kQuarterCircle[] = {0, 2.1, 5.7, 10.0, 14.8, 19.8};
  switch (kind) {
    case PieceKind::Square: return 5.0 * d;
    case PieceKind::HalfRect: return 2.5 * d;
    case PieceKind::Triangle: return d * d / 2.0;  // rising from 0 to 5 cm high over 5 cm
    case PieceKind::QuarterCircle: return kQuarterCircle[d];
    case PieceKind::None: return 0;
  }
  return 0;
}

double AreaOutside(const Cells& cells, int x) {
  double area = 0;
  for (int i = 0; i < kCellCount; ++i) area += PartArea(cells[i], std::clamp(x - 5 * i, 0, 5));
  return area;
}

std::string AsSpreadsheetReads(double value) {
  char text[32];
  std::snprintf(text, sizeof text, value == static_cast<int>(value) ? "%.0f" : "%.1f", value);
  return text;
}

const Cells kPieceSets[] = {
    {PieceKind::None, PieceKind::None, PieceKind::None},
    {PieceKind::QuarterCircle, PieceKind::None, PieceKind::None},
    {PieceKind::Triangle, PieceKind::None, PieceKind::None},
    {PieceKind::HalfRect, PieceKind::None, PieceKind::None},
    {PieceKind::Square, PieceKind::None, PieceKind::None},
    {PieceKind::Square, PieceKind::Triangle, PieceKind::QuarterCircle},
    {PieceKind::None, PieceKind::HalfRect, PieceKind::Triangle},
    {PieceKind::QuarterCircle, PieceKind::QuarterCircle, PieceKind::QuarterCircle},
};

TEST(SpreadsheetTable, HoldsXAndYAsNumbersASpreadsheetReads) {
  for (const Cells& cells : kPieceSets) {
    std::string text = "x", html = "<table><tr><th>x</th>";
    for (int x = 0; x <= 15; ++x) {
      text += '\t';
      text += std::to_string(x);
      html += "<td>" + std::to_string(x) + "</td>";
    }
    text += "\ny";
    html += "</tr><tr><th>y</th>";
    for (int x = 0; x <= 15; ++x) {
      text += '\t';
      text += AsSpreadsheetReads(AreaOutside(cells, x));
      html += "<td>" + AsSpreadsheetReads(AreaOutside(cells, x)) + "</td>";
    }
    text += "\n";
    html += "</tr></table>";

    const SpreadsheetTable table =
        MakeSpreadsheetTable(AreasAtWholeCentimetres(cells, kQuarterCircleProfile));
    const std::string name = std::to_string(static_cast<int>(cells[0])) +
                             std::to_string(static_cast<int>(cells[1])) +
                             std::to_string(static_cast<int>(cells[2]));
    EXPECT_EQ(table.text, text) << "cells " << name;
    EXPECT_EQ(table.html, html) << "cells " << name;
  }
}

// A spreadsheet reads a number as a number only as it writes one itself: with its leading
// zero and no blank for the sign, unlike the window's table (" .5"); a negative area (none
// comes from the pieces, but the type holds one) keeps its sign and its tenth cut downwards.
TEST(SpreadsheetTable, WritesNumbersWithALeadingZeroAndNoBlankForTheSign) {
  const struct {
    std::int32_t fortieths;
    const char* text;
  } cases[] = {{20, "0.5"},  {900, "22.5"}, {480, "12"}, {0, "0"},
               {-4, "-0.1"}, {-1, "-0.1"},  {-40, "-1"}, {3, "0"}};
  for (const auto& c : cases) {
    EXPECT_EQ(SpreadsheetNumber(Area::FromFortieths(c.fortieths)), c.text) << c.fortieths;
  }
}

}  // namespace
}  // namespace kansu
