#pragma once

#include <emscripten/val.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/Control.h"
#include "toolkit/Pixels.h"
#include "platform/web/CssText.h"

namespace kansu {

// What every element of the page is made with: creating it, its colours and fonts in CSS,
// and its place in whole pixels (the same rounding as the desktop, see Pixels.h).

emscripten::val Document();
emscripten::val Create(const char* tag, emscripten::val parent);
emscripten::val CreateSvg(const char* tag, emscripten::val parent);
void SetStyle(emscripten::val element, const char* property, const std::string& value);
void SetAttribute(emscripten::val element, const char* name, const std::string& value);

// Rounded to whole pixels as the desktop rounds a place (Pixels.h).
std::string Px(double pixels);
void SetFont(emscripten::val element, const FontSpec& font);

// Where a control's container starts, in the page element's pixels.
struct PageOrigin {
  int x = 0, y = 0;
};

// Places an element absolutely at `rect` from `origin`; with `withSize` it takes the rect's size
// too, without it the size its contents need; PlaceWhole the same for a place in whole pixels.
void Place(emscripten::val element, const ControlRect& rect, PageOrigin origin, bool withSize);
void PlaceWhole(emscripten::val element, const PixelPlace& place, PageOrigin origin, bool withSize);

// The page finds an element by its number (the id "k" and the number); people and tests by the
// control's name, with its index for a member of a control array.
void SetId(emscripten::val element, int id, const Control& control);
// The control's name as the element's data-name: "Label4(8)" for a member of an array.
std::string PageName(const Control& control);

// The links that show each control's changes on its element, kept as long as the page.
using PageObservers = std::vector<std::unique_ptr<ControlObserver>>;

// Shows the control on its element now, and again whenever the control changes.
void Follow(Control& control, std::function<void()> show, PageObservers& observers);

}  // namespace kansu
