/*
 * Makes the page elements that stand for labels and lines, whose pixels are painted on a canvas
 * instead. Each maker creates and numbers its element, then gives Follow a closure that copies the
 * control's present place or ends onto it. The closures hold the control by reference, so it must
 * outlive their use.
 */
#include "platform/web/WebLightweights.h"

#include "toolkit/PaintedParts.h"
#include "toolkit/Pixels.h"

namespace kansu {

using emscripten::val;

val MakeLabelElement(Label& label, int id, val parent, PageOrigin origin, const Font* font,
                     PageObservers& observers) {
  val element = Create("div", parent);
  SetAttribute(element, "class", "label");
  SetId(element, id, label);
  // The caption in words for readers, in an element of its own that is not seen: its letters
  // are painted with the program's font.
  val words = Create("span", element);
  SetAttribute(words, "class", "spoken");
  words.set("textContent", label.Look().caption);
  Follow(
      label,
      [element, &label, origin, font] {
        PlaceWhole(element, LabelPlace(label, font), origin, true);
        SetStyle(element, "visibility", label.Visible() ? "visible" : "hidden");
      },
      observers);
  return element;
}

val MakeLineRecord(LineControl& line, int id, val parent, PageObservers& observers) {
  val element = Create("div", parent);
  SetAttribute(element, "class", "line");
  SetAttribute(element, "aria-hidden", "true");
  // Hidden, the element takes no room in the page; it only carries the line's ends, in whole
  // pixels, as attributes.
  element.set("hidden", true);
  SetId(element, id, line);
  Follow(
      line,
      [element, &line]() mutable {
        SetAttribute(element, "x1", std::to_string(WholePixels(line.X1())));
        SetAttribute(element, "y1", std::to_string(WholePixels(line.Y1())));
        SetAttribute(element, "x2", std::to_string(WholePixels(line.X2())));
        SetAttribute(element, "y2", std::to_string(WholePixels(line.Y2())));
      },
      observers);
  return element;
}

}  // namespace kansu
