#pragma once

#include <string>
#include <variant>
#include <vector>

#include "board/Colour.h"
#include "board/PixelImage.h"

namespace kansu {

// A printed page as items in millimetres from its top-left corner, y downwards, drawn in
// their order (a later item over an earlier one). Each platform renders the items with its
// own means (the desktop a QPainter on a printer, the page an SVG), so text stays text and
// lines stay lines at whatever resolution the printer has.

// Text in the program's font ("ＭＳ Ｐゴシック", IPAPGothic on Debian) from `left` along its
// `baseline`; `em` is the font's em height (its pixel size), in mm.
struct PageText {
  std::string text;
  double left = 0, baseline = 0;
  double em = 0;
  bool bold = false;
  Colour colour = 0x000000;
};

// A straight line `width` mm wide with square ends: the pen covers half its width past each
// end, as the program's own pen does.
struct PageLine {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  double width = 0;
  Colour colour = 0x000000;
};

// Pixels drawn by the program's own routines at the resolution the page is printed at,
// filling the rectangle exactly: `image` holds `dotsPerInch` pixels to the inch.
struct PageRaster {
  double left = 0, top = 0, width = 0, height = 0;
  int dotsPerInch = 0;
  PixelImage image{0, 0, 0};
};

using PageItem = std::variant<PageText, PageLine, PageRaster>;

struct Page {
  double width = 210, height = 297;  // mm; A4 portrait
  std::vector<PageItem> items;
};

}  // namespace kansu
