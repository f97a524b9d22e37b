#pragma once

#include "teacher/Page.h"

namespace kansu {

// Puts the printed page into the document as the element #worksheet (replacing one shown
// before), for the browser's print: the page's print style sheet shows only it, on A4 with no
// margin. Its items are laid in mm, in their order: runs of text and lines as SVG, so that the
// text stays text in a PDF and the lines are drawn at the printer's resolution, and each
// raster as a canvas holding its own pixels (drawn at once, so a print started at this moment
// has it, where an image would still be decoding).
void ShowWorksheet(const Page& page);

}  // namespace kansu
