#pragma once

#include <QWidget>
#include <functional>

#include "toolkit/Window.h"
#include "platform/qt/FormWidget.h"

namespace kansu {

// Makes the window readable by screen readers through Qt's accessibility: every widget named
// as the program calls it (its caption without spacing blanks unless it has a name of its own),
// the picture boxes as images described in words, the labels the window paints as texts, and
// the window's announcements sent as changes of the control they are about. `widgetOf` gives
// a control's widget, or null for the painted ones.
void ConnectReaders(Window& window, FormWidget& form,
                    const std::function<QWidget*(const Control&)>& widgetOf);
// Before the widgets go: the controls tell them nothing more.
void DisconnectReaders(Window& window);

}  // namespace kansu
