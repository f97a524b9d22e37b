#pragma once

#include <QImage>
#include <QPainter>

#include "board/PixelImage.h"
#include "teacher/Page.h"

namespace kansu {

// Paints a page's items with `painter`, `dotsPerMm` device pixels to the millimetre from the
// paper's corner (a QPrinter with full-page mode on): text as the font's text, lines as lines,
// the pictures drawn at the printer's resolution placed on their rectangles losslessly.
void PaintPage(QPainter& painter, const Page& page, double dotsPerMm);

// A pixel image of the program as a Qt image of its own (a copy).
QImage ToQImage(const PixelImage& image);

}  // namespace kansu
