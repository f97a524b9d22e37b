#include "platform/web/WebWindowedControls.h"

#include <string>

#include "toolkit/Pixels.h"
#include "toolkit/AccessibleNames.h"
#include "platform/web/PageScript.h"

namespace kansu {

using emscripten::val;

namespace {

// The least a control takes presses over, in the window's pixels: 24 CSS pixels, a fingertip,
// at the page's scale on a maximised Chromebook (0.94); an iPad (1.14) gets more.
constexpr double kLeastHit = 26;

// How far, in whole pixels, a control's presses reach beyond each edge of `rect`, so that it
// takes them over at least kLeastHit in each direction.
struct HitMargin {
  int left = 0, top = 0, right = 0, bottom = 0;
};
HitMargin MarginToHit(const ControlRect& rect) {
  HitMargin margin;
  if (rect.width < kLeastHit) {
    const double grow = (kLeastHit - rect.width) / 2;
    margin.left = WholePixels(rect.left) - WholePixels(rect.left - grow);
    margin.right = WholePixels(rect.left - grow + kLeastHit) - WholePixels(rect.left + rect.width);
  }
  if (rect.height < kLeastHit) {
    const double grow = (kLeastHit - rect.height) / 2;
    margin.top = WholePixels(rect.top) - WholePixels(rect.top - grow);
    margin.bottom = WholePixels(rect.top - grow + kLeastHit) - WholePixels(rect.top + rect.height);
  }
  return margin;
}

// The text box's and the combo box's field: it shows the field's text, and the user's edits
// are queued for the program.
val MakeTextInput(TextField& field, int id, val parent, const ControlRect& rect,
                  const FontSpec& font, PageOrigin origin, PageObservers& observers) {
  val input = Create("input", parent);
  SetId(input, id, field);
  const HitMargin margin = MarginToHit(rect);
  if (margin.top + margin.bottom + margin.left + margin.right == 0) {
    Place(input, rect, origin, true);
  } else {
    // A field too small for a finger: its transparent border is the margin, the field drawn
    // inside it as before.
    Place(input,
          {rect.left - margin.left, rect.top - margin.top, rect.width + margin.left + margin.right,
           rect.height + margin.top + margin.bottom},
          origin, true);
    SetAttribute(input, "class", "field");
    SetStyle(input, "borderWidth",
             Px(margin.top) + " " + Px(margin.right) + " " + Px(margin.bottom) + " " + Px(margin.left));
  }
  SetFont(input, font);
  SetAttribute(input, "aria-label", SpokenNameOf(field));
  SetAttribute(input, "inputmode", "decimal");  // a tablet offers its number keys
  Follow(
      field, [input, &field]() mutable { input.set("value", field.Text()); }, observers);
  kansu_listen_text(id);
  return input;
}

}  // namespace

val MakeButtonElement(CommandButton& button, int id, val parent, PageOrigin origin,
                      PageObservers& observers) {
  val element = Create("button", parent);
  SetId(element, id, button);
  const std::string& caption = button.Caption();
  const std::size_t gapAt = caption.find("  ");
  const std::size_t restAt = caption.find_first_not_of(' ', gapAt);
  if (gapAt == std::string::npos || gapAt == 0 || restAt == std::string::npos) {
    element.set("textContent", caption);
  } else {
    // "自    動": the letters, spaced by the blanks' width (see kansu_space_letters).
    val first = Create("span", element);
    first.set("textContent", caption.substr(0, gapAt));
    val rest = Document().call<val>("createTextNode", caption.substr(restAt));
    element.call<void>("appendChild", rest);
    SetAttribute(element, "data-gap", caption.substr(gapAt, restAt - gapAt));
    kansu_space_letters(id);
  }
  Place(element, button.Look().rect, origin, true);
  SetFont(element, button.Look().font);
  // A graphical button: its face in exactly its back colour.
  SetStyle(element, "backgroundColor", Css(button.Look().backColour));
  SetAttribute(element, "aria-label", SpokenNameOf(button));
  if (const char key = button.Look().key) {
    // The page's one key listener finds the button by its letter (see kansu_listen_lesson_keys).
    SetAttribute(element, "data-key", std::string(1, key));
    SetAttribute(element, "aria-keyshortcuts", KeyText(key));
    SetAttribute(element, "title", SpokenNameOf(button) + "（" + KeyText(key) + "）");
  }
  Follow(
      button, [element, &button]() mutable { element.set("disabled", !button.Enabled()); },
      observers);
  kansu_listen_click(id);
  return element;
}

val MakeCheckBoxElement(CheckBox& box, int id, val parent, PageOrigin origin,
                        PageObservers& observers) {
  // The row: the box as drawn and its caption, and over them the check box that takes the
  // presses on the whole row and a margin around it (the row's own label would be a second,
  // nameless node for readers).
  const ControlRect& rect = box.Look().rect;
  val row = Create("div", parent);
  SetAttribute(row, "class", "check");
  SetAttribute(row, "role", "none");
  Place(row, rect, origin, true);
  SetFont(row, box.Look().font);
  SetStyle(row, "backgroundColor", Css(box.Look().backColour));
  SetStyle(row, "color", Css(box.Look().foreColour));
  val face = Create("input", row);
  face.set("type", std::string("checkbox"));
  SetAttribute(face, "class", "face");
  SetAttribute(face, "aria-hidden", "true");
  SetAttribute(face, "inert", "");
  face.set("tabIndex", -1);
  val caption = Create("span", row);
  SetAttribute(caption, "class", "caption");
  caption.set("textContent", box.Look().caption);
  SetAttribute(caption, "aria-hidden", "true");  // the box is named; the caption may be cut off
  val input = Create("input", row);
  input.set("type", std::string("checkbox"));
  SetAttribute(input, "class", "hit");
  SetId(input, id, box);
  SetAttribute(input, "aria-label", SpokenNameOf(box));
  const HitMargin margin = MarginToHit(rect);
  Place(input,
        {-static_cast<double>(margin.left), -static_cast<double>(margin.top),
         rect.width + margin.left + margin.right, rect.height + margin.top + margin.bottom},
        PageOrigin{}, true);
  Follow(
      box,
      [input, face, &box]() mutable {
        input.set("checked", box.Ticked());
        face.set("checked", box.Ticked());
      },
      observers);
  kansu_listen_check(id);
  return row;
}

val MakeComboBoxElement(ComboBox& combo, int id, val parent, PageOrigin origin,
                        PageObservers& observers) {
  val input =
      MakeTextInput(combo, id, parent, combo.Look().rect, combo.Look().font, origin, observers);
  // An editable combo: free text, and the items offered in a list below it.
  const std::string listId = "k" + std::to_string(id) + "-list";
  SetAttribute(input, "list", listId);
  val list = Create("datalist", parent);
  list.set("id", listId);
  for (const std::string& item : combo.Look().items) {
    val option = Create("option", list);
    option.set("value", item);
  }
  return input;
}

val MakeTextBoxElement(TextBox& text, int id, val parent, PageOrigin origin,
                       PageObservers& observers) {
  val input =
      MakeTextInput(text, id, parent, text.Look().rect, text.Look().font, origin, observers);
  input.set("type", std::string("text"));
  SetStyle(input, "textAlign", "center");
  return input;
}

}  // namespace kansu
