// The prepared figure's link: what each address opens, and what is not a link of ours.
#include <gtest/gtest.h>

#include <string>

#include "ui/FigureLink.h"

namespace kansu {
namespace {

using K = PieceKind;

// An empty speed means the address names none, which is a different link from speed 0. Empty
// braces for the cells zero-fill the array, the same three empty cells that "0,0,0" stands for.
FigureLink Link(std::array<PieceKind, 3> cells, bool grid, bool table, bool graph,
                std::optional<std::int32_t> speed) {
  return {cells, grid, table, graph, speed};
}

// Cells are written as digits: 0 none, 1 quarter circle, 2 triangle, 3 half rectangle, 4 square.
// They fill from the left, so "cells=3" leaves the other two empty. Keys come in either order, a
// missing one stays off or unset, and the leading "#" is optional.
TEST(FigureLink, GoodAddressesOpenTheirFigure) {
  const struct {
    const char* fragment;
    FigureLink expected;
  } rows[] = {
      {"", {}},
      {"#", {}},
      {"#cells=4,2,1&grid=1&table=1&graph=1&speed=50",
       Link({K::Square, K::Triangle, K::QuarterCircle}, true, true, true, 50)},
      {"cells=4,2,1&grid=1&table=1&graph=1&speed=50",
       Link({K::Square, K::Triangle, K::QuarterCircle}, true, true, true, 50)},
      {"#cells=3", Link({K::HalfRect, K::None, K::None}, false, false, false, {})},
      {"#cells=0,0,4&grid=0", Link({K::None, K::None, K::Square}, false, false, false, {})},
      {"#graph=1&cells=2,2", Link({K::Triangle, K::Triangle, K::None}, false, false, true, {})},
      {"#table=1", Link({}, false, true, false, {})},
      // No pieces, and nothing after a last "&".
      {"#cells=", Link({}, false, false, false, {})},
      {"#cells=&table=1", Link({}, false, true, false, {})},
      {"#cells=4&", Link({K::Square, K::None, K::None}, false, false, false, {})},
      {"#cells=4,2&graph=1&", Link({K::Square, K::Triangle, K::None}, false, false, true, {})},
      {"#speed=0", Link({}, false, false, false, 0)},
      {"#speed=12000", Link({}, false, false, false, 12000)},
      {"#speed=007", Link({}, false, false, false, 7)},
      // A class system that escapes the commas, or every character.
      {"#cells=4%2C2%2c1",
       Link({K::Square, K::Triangle, K::QuarterCircle}, false, false, false, {})},
      {"#%63ells=1%2C1&grid=%31",
       Link({K::QuarterCircle, K::QuarterCircle, K::None}, true, false, false, {})},
  };
  for (const auto& row : rows) {
    const std::optional<FigureLink> link = ParseFigureLink(row.fragment);
    // Stops the test at the first address refused, since the next line dereferences the optional.
    ASSERT_TRUE(link.has_value()) << row.fragment;
    EXPECT_EQ(*link, row.expected) << row.fragment;
  }
}

// One bad part refuses the whole address: the last row has five good pairs, and "x=1" still spoils
// them. A cell must be a single digit, so "04" fails although "speed=007" is accepted.
TEST(FigureLink, AnythingNotUnderstoodIsNoLinkAtAll) {
  // Near misses of the good rows: 12001 is one past the highest speed, a second "&" at the end is
  // one too many, and "%26" escapes "&", so "4%262" reads "4&2". The eleven-digit speed exceeds 32
  // bits and must be refused, not wrapped.
  const char* const rows[] = {
      "#cells=5",
      "#cells=4,2,1,0",
      "#cells=4,,1",
      "#cells=4,2,",
      "#cells=-1",
      "#cells=04",
      "#cells=4 ,2",
      "#cells=x",
      "#grid=2",
      "#grid=",
      "#grid=true",
      "#table=01",
      "#graph=-0",
      "#speed=12001",
      "#speed=5.5",
      "#speed=-1",
      "#speed=+5",
      "#speed=1e3",
      "#speed= 50",
      "#speed=50x",
      "#speed=",
      "#speed=99999999999",
      "#colour=1",
      "#Cells=4",
      "#cells=4&cells=2",
      "#cells",
      "#cells=4&&",
      "#&",
      "#&cells=4",
      "#cells=4&&grid=1",
      "#cells=4%2",
      "#cells=4%zz,1",
      "#cells=4%",
      "#cells=4%262",
      "##cells=4",
      "#cells==4",
      "#cells=4,2,1&grid=1&table=1&graph=1&speed=50&x=1",
  };
  for (const char* fragment : rows) {
    // A link with nothing set would fail here: that is what "#" opens, while a refused address
    // gives no link.
    EXPECT_EQ(ParseFigureLink(fragment), std::nullopt) << fragment;
  }
}

TEST(FigureLink, TheTextWrittenReadsBackAsTheSameFigure) {
  EXPECT_EQ(FigureLinkText(Link({K::Square, K::Triangle, K::QuarterCircle}, true, true, true, 50)),
            "cells=4,2,1&grid=1&table=1&graph=1&speed=50");
  // Cells and switches are written even when empty or off, but an unset speed is left out, because
  // "speed=" would not read back.
  EXPECT_EQ(FigureLinkText({}), "cells=0,0,0&grid=0&table=0&graph=0");
  // Speeds 0 and 12000 are the ends of the accepted range; 0 must come back as 0, not as unset.
  const FigureLink links[] = {
      {},
      Link({K::HalfRect, K::None, K::Square}, false, true, false, 0),
      Link({K::QuarterCircle, K::QuarterCircle, K::QuarterCircle}, true, false, true, 12000),
      Link({K::None, K::Triangle, K::None}, false, false, false, 200),
  };
  for (const FigureLink& link : links) {
    const std::string text = FigureLinkText(link);
    EXPECT_EQ(ParseFigureLink(text), link) << text;
    // The text is written without "#", so both forms are read back.
    EXPECT_EQ(ParseFigureLink("#" + text), link) << text;
  }
}

}  // namespace
}  // namespace kansu
