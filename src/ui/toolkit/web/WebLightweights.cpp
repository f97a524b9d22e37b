/*
 * Builds page elements for labels, lines and the shape, and keeps them in step with their
 * controls. Each maker sets fonts, colours and captions once, then gives Follow a callback that
 * reads the control again and rewrites its geometry. The callbacks hold the control by reference,
 * so it must outlive its use by the observers.
 */
#include "ui/toolkit/web/WebLightweights.h"

#include "ui/toolkit/Pixels.h"

namespace kansu {

using emscripten::val;

namespace {

// A line or the shape: an element `tag` stroked in `stroke`, in an SVG of its own (`svg`, added
// to `parent`) that covers the container.
val OverlayElement(const char* tag, const Control& control, int id, Colour stroke, val parent,
                   val& svg) {
  // Assigned through the reference because the makers return this outer SVG, while the id and
  // stroke go on the element inside it.
  svg = CreateSvg("svg", parent);
  SetAttribute(svg, "class", "overlay");
  SetAttribute(svg, "aria-hidden", "true");  // lines and the dot only draw
  val element = CreateSvg(tag, svg);
  SetId(element, id, control);
  SetAttribute(element, "stroke", Css(stroke));
  return element;
}

// Coordinates go in without a page origin, since the SVG covers the container. Attribute names are
// std::string because embind does not accept raw pointers as arguments.
void ShowLine(val line, const LineControl& control) {
  line.call<void>("setAttribute", std::string("x1"), WholePixels(control.X1()));
  line.call<void>("setAttribute", std::string("y1"), WholePixels(control.Y1()));
  line.call<void>("setAttribute", std::string("x2"), WholePixels(control.X2()));
  line.call<void>("setAttribute", std::string("y2"), WholePixels(control.Y2()));
}

void ShowShape(val circle, const Shape& shape) {
  const PixelPlace place = shape.Circle();
  // Dividing by 2.0 keeps the half pixel of an odd width: left 10 and width 9 give radius 4.5, cx
  // 14.5 and r 4, so a one-pixel stroke spans 10 to 19.
  const double radius = place.width / 2.0;
  circle.call<void>("setAttribute", std::string("cx"), place.left + radius);
  circle.call<void>("setAttribute", std::string("cy"), place.top + radius);
  // The stroke runs along the inside of the circle's box, as on the desktop.
  circle.call<void>("setAttribute", std::string("r"), radius - 0.5);
}

}  // namespace

val MakeLabelElement(Label& label, int id, val parent, PageOrigin origin,
                     PageObservers& observers) {
  val element = Create("div", parent);
  SetAttribute(element, "class", "label");
  SetId(element, id, label);
  const Label::Design& look = label.Look();
  // Set as text, so markup characters in a caption show literally.
  element.set("textContent", look.caption);
  SetFont(element, look.font);
  SetStyle(element, "color", Css(look.foreColour));
  SetStyle(element, "backgroundColor", look.transparent ? "transparent" : Css(look.backColour));
  Follow(
      label,
      [element, &label, origin] {
        // Only place and visibility are refreshed here; the caption, font and colours above stay
        // as first read.
        Place(element, label.Place(), origin, !label.Look().autoSize);
        SetStyle(element, "visibility", label.Visible() ? "visible" : "hidden");
      },
      observers);
  return element;
}

val MakeLineElement(LineControl& line, int id, val parent, PageObservers& observers) {
  val svg = val::null();
  val element = OverlayElement("line", line, id, line.Look().colour, parent, svg);
  // The width is read once, so later changes move only the end points.
  element.call<void>("setAttribute", std::string("stroke-width"), line.Look().width);
  Follow(
      line, [element, &line] { ShowLine(element, line); }, observers);
  return svg;
}

val MakeShapeElement(Shape& shape, int id, val parent, PageObservers& observers) {
  val svg = val::null();
  val circle = OverlayElement("circle", shape, id, shape.Look().borderColour, parent, svg);
  SetAttribute(circle, "fill", Css(shape.Look().fillColour));
  Follow(
      shape, [circle, &shape] { ShowShape(circle, shape); }, observers);
  return svg;
}

}  // namespace kansu
