#include "platform/web/WebLook.h"

#include "toolkit/ObserverLink.h"
#include "toolkit/Pixels.h"
#include "toolkit/Twips.h"

namespace kansu {

using emscripten::val;

val Document() { return val::global("document"); }

val Create(const char* tag, val parent) {
  val element = Document().call<val>("createElement", std::string(tag));
  parent.call<void>("appendChild", element);
  return element;
}

val CreateSvg(const char* tag, val parent) {
  val element = Document().call<val>("createElementNS", std::string("http://www.w3.org/2000/svg"),
                                     std::string(tag));
  parent.call<void>("appendChild", element);
  return element;
}

void SetStyle(val element, const char* property, const std::string& value) {
  element["style"].set(property, value);
}

void SetAttribute(val element, const char* name, const std::string& value) {
  element.call<void>("setAttribute", std::string(name), value);
}

std::string Px(double pixels) { return CssPixels(WholePixels(pixels)); }

void SetFont(val element, const FontSpec& font) {
  SetStyle(element, "fontSize", Px(PointsToPixels(font.points)));
  SetStyle(element, "fontWeight", font.bold ? "bold" : "normal");
}

void Place(val element, const ControlRect& rect, PageOrigin origin, bool withSize) {
  SetStyle(element, "position", "absolute");
  SetStyle(element, "left", Px(rect.left + origin.x));
  SetStyle(element, "top", Px(rect.top + origin.y));
  if (withSize) {
    SetStyle(element, "width", Px(rect.width));
    SetStyle(element, "height", Px(rect.height));
  }
}

void PlaceWhole(val element, const PixelPlace& place, PageOrigin origin, bool withSize) {
  Place(element,
        {static_cast<double>(place.left), static_cast<double>(place.top),
         static_cast<double>(place.width), static_cast<double>(place.height)},
        origin, withSize);
}

std::string PageName(const Control& control) {
  std::string name = control.Name();
  if (control.Index() >= 0) name += "(" + std::to_string(control.Index()) + ")";
  return name;
}

void SetId(val element, int id, const Control& control) {
  element.set("id", "k" + std::to_string(id));
  SetAttribute(element, "data-name", PageName(control));
}

void Follow(Control& control, std::function<void()> show, PageObservers& observers) {
  show();
  observers.push_back(std::make_unique<ObserverLink>(control, std::move(show)));
}

}  // namespace kansu
