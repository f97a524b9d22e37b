#include "ui/toolkit/web/WebWindowedControls.h"

#include <string>

#include "ui/toolkit/ObserverLink.h"
#include "ui/toolkit/Spoken.h"
#include "ui/toolkit/web/PageScript.h"

namespace kansu {

using emscripten::val;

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
    // The page's one key listener finds the button by its letter (see kansu_listen_keys).
    SetAttribute(element, "data-key", std::string(1, key));
    SetAttribute(element, "aria-keyshortcuts", KeyText(key));
    SetAttribute(element, "title", SpokenNameOf(button) + "（" + KeyText(key) + "）");
  }
  auto show = [element, &button]() mutable { element.set("disabled", !button.Enabled()); };
  show();
  observers.push_back(std::make_unique<ObserverLink>(button, show));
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
  auto show = [input, &box]() mutable { input.set("checked", box.Ticked()); };
  show();
  observers.push_back(std::make_unique<ObserverLink>(box, show));
  kansu_listen_check(id);
  return label;
}

val MakeComboBoxElement(ComboBox& combo, int id, val parent, PageOrigin origin,
                        PageObservers& observers) {
  val input = Create("input", parent);
  SetId(input, id, combo);
  // An editable combo: free text, and the items offered in a list below it.
  const std::string listId = "k" + std::to_string(id) + "-list";
  SetAttribute(input, "list", listId);
  SetAttribute(input, "aria-label", SpokenNameOf(combo));
  SetAttribute(input, "inputmode", "decimal");  // a tablet offers its number keys
  val list = Create("datalist", parent);
  list.set("id", listId);
  for (const std::string& item : combo.Look().items) {
    val option = Create("option", list);
    option.set("value", item);
  }
  Place(input, combo.Look().rect, origin, true);
  SetFont(input, combo.Look().font);
  auto show = [input, &combo]() mutable { input.set("value", combo.Text()); };
  show();
  observers.push_back(std::make_unique<ObserverLink>(combo, show));
  kansu_listen_text(id);
  return input;
}

val MakeTextBoxElement(TextBox& text, int id, val parent, PageOrigin origin,
                       PageObservers& observers) {
  val input = Create("input", parent);
  SetId(input, id, text);
  input.set("type", std::string("text"));
  SetAttribute(input, "aria-label", SpokenNameOf(text));
  SetAttribute(input, "inputmode", "decimal");
  Place(input, text.Look().rect, origin, true);
  SetFont(input, text.Look().font);
  SetStyle(input, "textAlign", "center");
  auto show = [input, &text]() mutable { input.set("value", text.Text()); };
  show();
  observers.push_back(std::make_unique<ObserverLink>(text, show));
  kansu_listen_text(id);
  return input;
}

}  // namespace kansu
