/*
 * Turns the toolkit's places, fonts and names into calls on page elements. Lengths are rounded
 * here, so callers may pass fractions. Follow ties an element to its control: it shows the state
 * once, then leaves a link in the caller's list for later changes.
 */
#include "platform/web/WebLook.h"

#include "platform/web/PageScript.h"
#include "toolkit/ObserverLink.h"
#include "toolkit/Pixels.h"
#include "toolkit/Twips.h"

namespace kansu {

using emscripten::val;

val Document() { return val::global("document"); }

val Create(const char* tag, val parent) {
  // take_ownership makes this val release the handle the script returns; as_handle only lends the
  // parent's.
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
  // The origin is added before rounding, and the size is rounded on its own, not from the far
  // edge.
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
  // A negative index means no array, so index 0 still gets its suffix: "Label4(0)".
  if (control.Index() >= 0) name += "(" + std::to_string(control.Index()) + ")";
  return name;
}

void SetId(val element, int id, const Control& control) {
  element.set("id", "k" + std::to_string(id));
  SetAttribute(element, "data-name", PageName(control));
}

void Follow(Control& control, std::function<void()> show, PageObservers& observers) {
  // Runs before the move, which may leave show empty.
  show();
  observers.push_back(std::make_unique<ObserverLink>(control, std::move(show)));
}

}  // namespace kansu
