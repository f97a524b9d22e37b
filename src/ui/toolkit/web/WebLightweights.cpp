#include "ui/toolkit/web/WebLightweights.h"

#include "ui/toolkit/ObserverLink.h"
#include "ui/toolkit/Pixels.h"

namespace kansu {

using emscripten::val;

namespace {

val Overlay(val parent) {
  val svg = CreateSvg("svg", parent);
  SetAttribute(svg, "class", "overlay");
  SetAttribute(svg, "aria-hidden", "true");  // lines and the dot only draw
  return svg;
}

void ShowLine(val line, const LineControl& control) {
  line.call<void>("setAttribute", std::string("x1"), WholePixels(control.X1()));
  line.call<void>("setAttribute", std::string("y1"), WholePixels(control.Y1()));
  line.call<void>("setAttribute", std::string("x2"), WholePixels(control.X2()));
  line.call<void>("setAttribute", std::string("y2"), WholePixels(control.Y2()));
}

void ShowShape(val circle, const Shape& shape) {
  const PixelPlace place = shape.Circle();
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
  element.set("textContent", look.caption);
  SetFont(element, look.font);
  SetStyle(element, "color", Css(look.foreColour));
  SetStyle(element, "backgroundColor", look.transparent ? "transparent" : Css(look.backColour));
  const auto show = [element, &label, origin] {
    Place(element, label.Place(), origin, !label.Look().autoSize);
    SetStyle(element, "visibility", label.Visible() ? "visible" : "hidden");
  };
  show();
  observers.push_back(std::make_unique<ObserverLink>(label, show));
  return element;
}

val MakeLineElement(LineControl& line, int id, val parent, PageObservers& observers) {
  val svg = Overlay(parent);
  val element = CreateSvg("line", svg);
  SetId(element, id, line);
  SetAttribute(element, "stroke", Css(line.Look().colour));
  element.call<void>("setAttribute", std::string("stroke-width"), line.Look().width);
  ShowLine(element, line);
  observers.push_back(
      std::make_unique<ObserverLink>(line, [element, &line] { ShowLine(element, line); }));
  return svg;
}

val MakeShapeElement(Shape& shape, int id, val parent, PageObservers& observers) {
  val svg = Overlay(parent);
  val circle = CreateSvg("circle", svg);
  SetId(circle, id, shape);
  SetAttribute(circle, "stroke", Css(shape.Look().borderColour));
  SetAttribute(circle, "fill", Css(shape.Look().fillColour));
  ShowShape(circle, shape);
  observers.push_back(
      std::make_unique<ObserverLink>(shape, [circle, &shape] { ShowShape(circle, shape); }));
  return svg;
}

}  // namespace kansu
