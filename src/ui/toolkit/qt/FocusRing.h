#pragma once

#include <QRect>
#include <Qt>

#include "board/PixelImage.h"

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

// The focus ring around a picture box's keyboard mark: black outside, white inside, each
// kRingBand pixels, so that one of the two stands out against whatever lies under it (the
// green board, the dark band, grey or white pieces, the yellow outlines).
inline constexpr int kRingBand = 2;
// Draws the ring whose outer edge is `ring` (the box's pixels at 100 %) at `scale` into
// `part`, the device pixels of the box whose top-left corner is device pixel (left, top).
void DrawFocusRing(PixelImage& part, int left, int top, const QRect& ring, double scale);

}  // namespace kansu
