#include "ui/toolkit/web/WebWindowedControls.h"

#include <string>

#include "ui/toolkit/Spoken.h"
#include "ui/toolkit/web/PageScript.h"

namespace kansu {

using emscripten::val;

namespace {

// The text box's and the combo box's field: it shows the field's text, and the user's edits
// are queued for the program.
val MakeTextInput(TextField& field, int id, val parent, const ControlRect& rect,
                  const FontSpec& font, PageOrigin origin, PageObservers& observers) {
  val input = Create("input", parent);
  SetId(input, id, field);
  Place(input, rect, origin, true);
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
  element.set("textContent", button.Caption());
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
  val label = Create("label", parent);
  SetAttribute(label, "class", "check");
  Place(label, box.Look().rect, origin, true);
  SetFont(label, box.Look().font);
  SetStyle(label, "backgroundColor", Css(box.Look().backColour));
  SetStyle(label, "color", Css(box.Look().foreColour));
  val input = Create("input", label);
  input.set("type", std::string("checkbox"));
  SetId(input, id, box);
  SetAttribute(input, "aria-label", SpokenNameOf(box));
  val caption = Create("span", label);
  caption.set("textContent", box.Look().caption);
  SetAttribute(caption, "aria-hidden", "true");  // the box is named; the caption may be cut off
  Follow(
      box, [input, &box]() mutable { input.set("checked", box.Ticked()); }, observers);
  kansu_listen_check(id);
  return label;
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
