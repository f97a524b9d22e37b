#pragma once

#include <QPainter>
#include <QPaintEvent>
#include <QRect>
#include <QRegion>
#include <vector>

#include "ui/toolkit/Control.h"
#include "ui/toolkit/Label.h"
#include "ui/toolkit/Shape.h"

namespace kansu {

// The controls a container paints (see PaintedByContainer): where each one is, and painting
// them.

// Where the label is shown, in the container's pixels: its place rounded to whole pixels
// (a half to even) and, with AutoSize, the size of its caption in its font.
QRect LabelRect(const Label& label);

// Where the shape's circle is (Shape::Circle) as a Qt rectangle.
QRect ShapeCircleRect(const Shape& shape);

// Where a label, line control or shape paints, in the container's pixels; empty for a hidden
// label and for any other kind of control.
QRect LightweightRect(const Control& control);

// The region a paint event repaints, in the painter's own coordinates (before its zoom), each
// rectangle one pixel larger all round for the smoothed edges of a zoomed paint.
QRegion LogicalArea(const QPainter& painter, const QPaintEvent& event);

// Paints those of the lightweight controls among `children` that reach into `area`, the one
// created first on top, with the container's pixel (0, 0) at `origin`.
void PaintLightweights(QPainter& painter, const std::vector<Control*>& children, QPoint origin,
                       const QRegion& area);

}  // namespace kansu
