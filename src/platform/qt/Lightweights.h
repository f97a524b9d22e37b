#pragma once

#include <QRect>

#include "board/Font.h"
#include "toolkit/Control.h"
#include "toolkit/Label.h"

namespace kansu {

// Where the controls a container paints (see PaintedByContainer) are, as Qt rectangles of the
// container's pixels at 100 %; the program draws them itself (PaintedParts.h).

// Where the label is shown: its place rounded to whole pixels (a half to even) and, with
// AutoSize, the size of its caption in the program's font.
QRect LabelRect(const Label& label, const Font* font);

// The pixels a label, line control or shape may change when drawn at `scale`; empty for a
// hidden label and for any other kind of control.
QRect LightweightRect(const Control& control, const Font* font, double scale = 1);

}  // namespace kansu
