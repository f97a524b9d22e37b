#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace kansu {

// Runs `work` once, from the event loop, as soon as `window` has painted its first frame, so
// that what the window does not need to be seen (its icon, found by searching the icon themes)
// never delays that frame nor adds to what the program holds before it. The object belongs to
// the window and deletes itself once the work is done.
void AfterFirstPaint(QWidget& window, std::function<void()> work);

}  // namespace kansu
