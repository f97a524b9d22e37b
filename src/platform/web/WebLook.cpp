#include "platform/web/WebLook.h"

#include <emscripten.h>

#include "toolkit/ObserverLink.h"
#include "toolkit/Pixels.h"
#include "toolkit/Twips.h"

using emscripten::EM_VAL;

// The elements' most frequent operations as single calls into the page, each element passed as
// embind's handle to it: through emscripten::val every name, value and element of a call goes
// through embind's conversions one at a time, several times the cost of the operation itself,
// and the start makes well over a thousand of them (in WebKit some 10 µs each, against 1).
// clang-format off
EM_JS(EM_VAL, kansu_create_element, (EM_VAL parent, const char* tag, bool svg), {
  const name = UTF8ToString(tag);
  const element = svg ? document.createElementNS('http://www.w3.org/2000/svg', name)
                      : document.createElement(name);
  Emval.toValue(parent).appendChild(element);
  return Emval.toHandle(element);
});
EM_JS(void, kansu_set_style, (EM_VAL element, const char* property, const char* value), {
  Emval.toValue(element).style[UTF8ToString(property)] = UTF8ToString(value);
});
EM_JS(void, kansu_set_attribute, (EM_VAL element, const char* name, const char* value), {
  Emval.toValue(element).setAttribute(UTF8ToString(name), UTF8ToString(value));
});
// Whole CSS pixels, as CssPixels writes them.
EM_JS(void, kansu_place, (EM_VAL element, int left, int top, bool withSize, int width, int height), {
  const style = Emval.toValue(element).style;
  style.position = 'absolute';
  style.left = left + 'px';
  style.top = top + 'px';
  if (!withSize) return;
  style.width = width + 'px';
  style.height = height + 'px';
});
// clang-format on

namespace kansu {

using emscripten::val;

val Document() { return val::global("document"); }

val Create(const char* tag, val parent) {
  return val::take_ownership(kansu_create_element(parent.as_handle(), tag, false));
}

val CreateSvg(const char* tag, val parent) {
  return val::take_ownership(kansu_create_element(parent.as_handle(), tag, true));
}

void SetStyle(val element, const char* property, const std::string& value) {
  kansu_set_style(element.as_handle(), property, value.c_str());
}

void SetAttribute(val element, const char* name, const std::string& value) {
  kansu_set_attribute(element.as_handle(), name, value.c_str());
}

std::string Px(double pixels) { return CssPixels(WholePixels(pixels)); }

void SetFont(val element, const FontSpec& font) {
  SetStyle(element, "fontSize", Px(PointsToPixels(font.points)));
  SetStyle(element, "fontWeight", font.bold ? "bold" : "normal");
}

void Place(val element, const ControlRect& rect, PageOrigin origin, bool withSize) {
  kansu_place(element.as_handle(), WholePixels(rect.left + origin.x),
              WholePixels(rect.top + origin.y), withSize, WholePixels(rect.width),
              WholePixels(rect.height));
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
