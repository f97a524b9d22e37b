#pragma once

#include <emscripten/val.h>

#include "ui/toolkit/Label.h"
#include "ui/toolkit/LineControl.h"
#include "ui/toolkit/Shape.h"
#include "ui/toolkit/web/WebLook.h"

namespace kansu {

// The controls a container paints (see PaintedByContainer), as elements that let every press
// through to the container below them: a label as a text element, a line and the shape each
// in an SVG of its own that covers the container. Each is placed at `origin` plus its place in
// the container's pixels, and follows its control's changes. Returns the element added to
// `parent`.
emscripten::val MakeLabelElement(Label& label, int id, emscripten::val parent, PageOrigin origin,
                                 PageObservers& observers);
emscripten::val MakeLineElement(LineControl& line, int id, emscripten::val parent,
                                PageObservers& observers);
emscripten::val MakeShapeElement(Shape& shape, int id, emscripten::val parent,
                                 PageObservers& observers);

}  // namespace kansu
