#pragma once

#include <QPainter>
#include <QRect>
#include <vector>

#include "ui/toolkit/Control.h"
#include "ui/toolkit/Label.h"
#include "ui/toolkit/Shape.h"

namespace kansu {

// Labels, line controls and the shape are not widgets of their own: the container paints them
// over its own drawing, so mouse presses on them reach the container, as they must on the
// board. These functions say where each one is and paint them.

// Where the label is shown, in the container's pixels: its place rounded to whole pixels
// (a half to even) and, with AutoSize, the size of its caption in its font.
QRect LabelRect(const Label& label);

// Where the shape's circle is: its diameter the smaller side of its box, centred in it.
QRect ShapeCircleRect(const Shape& shape);

// Where a label, line control or shape paints, in the container's pixels; empty for a hidden
// label and for any other kind of control.
QRect LightweightRect(const Control& control);

// Paints those of the lightweight controls among `children` that reach into `area`, the one
// created first on top, with the container's pixel (0, 0) at `origin`.
void PaintLightweights(QPainter& painter, const std::vector<Control*>& children, QPoint origin,
                       const QRect& area);

}  // namespace kansu
