#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/PieceKind.h"

namespace kansu {

// A prepared figure as the fragment of the page's address, for a teacher to hand to a class:
// "cells=4,2,1&grid=1&table=1&graph=1&speed=50". The pieces of the cells from cell 0 (0 empty,
// 1 quarter circle, 2 triangle, 3 half rectangle, 4 square), the boxes 方眼, 表 and グラフ
// ticked (1) or not (0), and the speed box's number. Every part may be left out: cells missing
// at the end are empty, a box left out is unticked, and a speed left out keeps the box's own.
struct FigureLink {
  std::array<PieceKind, 3> cells{};
  bool grid = false;   // 方眼
  bool table = false;  // 表
  bool graph = false;  // グラフ
  std::optional<std::int32_t> speed;

  bool operator==(const FigureLink&) const = default;
};

// The largest speed a link gives: the longest pause the speed box allows, in its units of 5 ms.
inline constexpr std::int32_t kLargestLinkSpeed = 12000;

// The figure an address's fragment describes, with or without its "#"; an empty fragment is
// the start screen; "cells=" gives no pieces, and one "&" at the end stands before nothing.
// Nothing at all when any part of it is not understood: an unknown or repeated key, a part
// with no "=" (an empty one too, but for that last), a kind out of range, more than three
// cells, a box neither 0 nor 1, a speed that is not a whole number from 0 to
// kLargestLinkSpeed, a stray "%".
// Percent escapes (a comma sent as "%2C") are read as the characters they stand for.
std::optional<FigureLink> ParseFigureLink(std::string_view fragment);

// The fragment, without its "#", that ParseFigureLink reads back as `link`: every key written,
// the speed only when there is one.
std::string FigureLinkText(const FigureLink& link);

}  // namespace kansu
