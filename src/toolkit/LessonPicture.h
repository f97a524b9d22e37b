#pragma once

#include <vector>

#include "board/PixelImage.h"
#include "toolkit/PictureBox.h"
#include "toolkit/Window.h"

namespace kansu {

// The picture of the lesson as it stands: the window's picture boxes that are in view (the
// board, and the table and the graph where the window has grown to show them), laid out as in
// the window on its back colour with a margin of kPictureMargin pixels, each with everything
// painted over it (see DrawPaintedParts), at a whole `scale` (2 or 4 for a crisp picture).
// The buttons, check boxes and the window's own labels are left out.
PixelImage DrawLessonPicture(const Window& window, int scale);

inline constexpr int kPictureMargin = 8;  // logical pixels

// The picture boxes of the window in view now, in the window's order.
std::vector<const PictureBox*> BoxesInView(const Window& window);

// Where a box lies in the picture at scale 1 (its outer place, border included): the window's
// place less the picture's corner.
struct PicturePlace {
  const PictureBox* box;
  int left, top;
};
std::vector<PicturePlace> PicturePlaces(const Window& window);

}  // namespace kansu
