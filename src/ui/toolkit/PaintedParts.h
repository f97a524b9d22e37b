#pragma once

#include "board/PixelImage.h"
#include "ui/toolkit/PictureBox.h"

namespace kansu {

// A picture box as the window paints it, drawn with the program's own rasteriser and font at
// a whole `scale` of device pixels to the logical pixel, with the box's outer top-left corner
// at device pixel (left, top) of `target`: its sunken border, its kept image at that scale
// (drawn at it from what the box has drawn, never enlarged), its labels, line controls and
// shape (the one created first on top), and its text boxes with their text over all. Check
// boxes, the focus ring and the keyboard's mark are left out: they are the pupil's controls,
// not the lesson's picture. Nothing outside the box's place is touched.
void DrawPaintedParts(PixelImage& target, int left, int top, const PictureBox& box, int scale);

// The box's kept image at a whole scale: its own pixels when the window already shows it at
// that scale, else everything it has drawn since it was cleared drawn again at the scale.
PixelImage KeptImageAt(const PictureBox& box, int scale);

}  // namespace kansu
