#pragma once

#include <QRect>
#include <optional>

class QScreen;

namespace kansu {

// The free area of the screen that the window must fit, in the screen's logical pixels; none
// where the window has no screen or the screen is nobody's. Qt's offscreen platform, with no
// screens configured, makes up an unnamed 800 × 800 screen for rendering without a display:
// nobody looks at it, so the window keeps the zoom asked for there (100 % unless another was
// chosen) instead of shrinking to fit a screen that does not exist. A configured offscreen
// screen is taken as it is given.
std::optional<QRect> RoomOnScreen(const QScreen* screen);

}  // namespace kansu
