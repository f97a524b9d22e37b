/*
 * Turns what happens in the page into calls on the toolkit's controls. An event names its control
 * by its place in controls_, the same number that makes up the element's id, and Dispatch checks
 * that number and then the control's kind before each downcast, so an event that doesn't fit its
 * control is dropped. Keys travel as numbers: BrowserKeyNames lists the names in BoxKey's order,
 * and Dispatch casts a key event's number straight back to a BoxKey.
 */
#include "platform/web/WebForm.h"

#include <array>
#include <string>
#include <utility>

#include "toolkit/CheckBox.h"
#include "toolkit/CommandButton.h"
#include "toolkit/TextField.h"
#include "platform/web/WebLook.h"

// What the pupil did in the page, handed by the event loop to the control it was done to.

namespace kansu {

using emscripten::val;

namespace {

// The browser's name of each key a picture box takes (KeyboardEvent.key).
constexpr std::array<std::pair<BoxKey, const char*>, 8> kBrowserKeys{{
    {BoxKey::Left, "ArrowLeft"},
    {BoxKey::Right, "ArrowRight"},
    {BoxKey::Up, "ArrowUp"},
    {BoxKey::Down, "ArrowDown"},
    {BoxKey::Enter, "Enter"},
    {BoxKey::Space, " "},
    {BoxKey::Escape, "Escape"},
    {BoxKey::Delete, "Delete"},
}};
// The count is taken from Delete, so Delete must stay the last BoxKey; a new key goes before it
// and gets a row in the table.
static_assert(kBrowserKeys.size() == static_cast<std::size_t>(BoxKey::Delete) + 1,
              "every BoxKey has its browser's name");

}  // namespace

// The names in BoxKey's order, as the page's key listeners look the keys up.
val WebForm::BrowserKeyNames() {
  std::array<const char*, kBrowserKeys.size()> names{};
  // Placed by the key's value, so the order of the table's rows doesn't matter. Each key needs its
  // own row: a slot left null would be made into a std::string below.
  for (const auto& [key, name] : kBrowserKeys) names[static_cast<std::size_t>(key)] = name;
  val list = val::array();
  for (const char* name : names) list.call<void>("push", std::string(name));
  return list;
}

void WebForm::Dispatch(const WebEvent& event) {
  if (event.control < 0 || event.control >= static_cast<int>(controls_.size())) return;
  Control& control = *controls_[event.control];
  switch (event.kind) {
    case WebEvent::Click:
      if (control.Kind() == ControlKind::CommandButton)
        static_cast<CommandButton&>(control).Click();
      break;
    case WebEvent::CheckClicked:
      if (control.Kind() == ControlKind::CheckBox) {
        static_cast<CheckBox&>(control).UserSetValue(event.a != 0 ? 1 : 0);
      }
      break;
    case WebEvent::TextEdited:
      if (control.Kind() == ControlKind::TextBox || control.Kind() == ControlKind::ComboBox) {
        // The text is read from the element now, not taken from the event, so if several edits are
        // waiting, the first already hands on the latest text.
        val element = Document().call<val>("getElementById", "k" + std::to_string(event.control));
        static_cast<TextField&>(control).UserEdited(element["value"].as<std::string>());
      }
      break;
    case WebEvent::MouseDown:
    case WebEvent::MouseMove:
    case WebEvent::MouseUp:
      if (control.Kind() == ControlKind::PictureBox) {
        auto& box = static_cast<PictureBox&>(control);
        const MouseEvent mouse{event.a, event.b, static_cast<float>(event.x),
                               static_cast<float>(event.y)};
        if (event.kind == WebEvent::MouseDown) box.MouseDown(mouse);
        if (event.kind == WebEvent::MouseMove) box.MouseMove(mouse);
        if (event.kind == WebEvent::MouseUp) box.MouseUp(mouse);
      }
      break;
    case WebEvent::PointerCancel:
      if (control.Kind() == ControlKind::PictureBox) {
        static_cast<PictureBox&>(control).PointerCancelled();
      }
      break;
    case WebEvent::KeyDown:
      // The number is checked before the cast: with eight keys, 0 to 7 pass, while -1 or 8 is
      // ignored.
      if (control.Kind() == ControlKind::PictureBox && event.a >= 0 &&
          event.a <= static_cast<int>(BoxKey::Delete)) {
        static_cast<PictureBox&>(control).KeyDown(static_cast<BoxKey>(event.a), event.b);
      }
      break;
    case WebEvent::FocusLost:
      if (control.Kind() == ControlKind::PictureBox) static_cast<PictureBox&>(control).FocusLost();
      break;
    default: break;
  }
}

}  // namespace kansu
