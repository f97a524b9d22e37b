#pragma once

#include <Qt>

class QWidget;

namespace kansu {

// Where the keyboard is, for the pupil who uses it, and nothing for the one who does not: a
// widget with the focus shows its ring only when the keyboard put the focus there (Tab,
// Shift+Tab) or a lesson key was pressed while it held it. A focus that comes from the
// pointer or from the window's activation shows none; leaving the window and coming back
// keeps the ring as it was.
bool RingShown(const QWidget& widget);
// From each ringed widget's focus events.
void RingFocusIn(QWidget& widget, Qt::FocusReason reason);
void RingFocusOut(QWidget& widget, Qt::FocusReason reason);
// A lesson key was pressed: the widget with the focus, if any, shows its ring.
void RingForKeyboard();

}  // namespace kansu
