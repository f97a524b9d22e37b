#pragma once

#include <emscripten/val.h>

#include "board/Font.h"
#include "toolkit/Label.h"
#include "toolkit/LineControl.h"
#include "platform/web/WebLook.h"

namespace kansu {

// The controls a container paints (see PaintedByContainer) are drawn by the program itself on
// the container's canvas of painted parts (WebForm). What the page keeps of them is what
// readers and tools need, never what is seen:
// - a label on the window: an element at its place and size (placed at `origin` plus its
//   place in the window's pixels) that holds its caption for readers only — the heading, the
//   name of the field it labels — and lets every press through;
// - a line control: a hidden element that holds its ends in the container's pixels (the
//   attributes x1, y1, x2, y2), for tools that follow the outlines' places.
// Labels in a picture box (part of its picture, not read) and the shape have none. Each
// follows its control's changes.
emscripten::val MakeLabelElement(Label& label, int id, emscripten::val parent, PageOrigin origin,
                                 const Font* font, PageObservers& observers);
emscripten::val MakeLineRecord(LineControl& line, int id, emscripten::val parent,
                               PageObservers& observers);

}  // namespace kansu
