#pragma once

#include <emscripten/val.h>

#include "toolkit/CheckBox.h"
#include "toolkit/ComboBox.h"
#include "toolkit/CommandButton.h"
#include "toolkit/TextBox.h"
#include "platform/web/WebLook.h"

namespace kansu {

// The controls that are the browser's own elements, each placed at `origin` plus its place in
// the container's pixels. Each element shows its control and has its input queued for the
// program (see PageScript.h). Returns the element added to `parent`.
emscripten::val MakeButtonElement(CommandButton& button, int id, emscripten::val parent,
                                  PageOrigin origin, PageObservers& observers);
emscripten::val MakeCheckBoxElement(CheckBox& box, int id, emscripten::val parent,
                                    PageOrigin origin, PageObservers& observers);
emscripten::val MakeComboBoxElement(ComboBox& combo, int id, emscripten::val parent,
                                    PageOrigin origin, PageObservers& observers);
emscripten::val MakeTextBoxElement(TextBox& text, int id, emscripten::val parent, PageOrigin origin,
                                   PageObservers& observers);

}  // namespace kansu
