/*
 * Draws the picture boxes in view into one image. Their outer rectangles are united and widened by
 * the margin; the result sizes the image, and its corner is subtracted from each box's place.
 * DrawLessonPicture and PicturePlaces each ask BoxesInView anew, so size and places agree only
 * while the window stays unchanged between them.
 */
#include "toolkit/LessonPicture.h"

#include <algorithm>

#include "toolkit/PaintedParts.h"
#include "toolkit/Pixels.h"

namespace kansu {

namespace {

PixelRect OuterRect(const PictureBox& box) {
  const PixelPlace place = WholePixels(box.Look().rect);
  return {place.left, place.top, place.left + place.width, place.top + place.height};
}

// The corner and size of the picture at scale 1, in the window's pixels.
PixelRect PictureRect(const std::vector<const PictureBox*>& boxes) {
  PixelRect all{};
  for (const PictureBox* box : boxes) all = all.United(OuterRect(*box));
  return {all.left - kPictureMargin, all.top - kPictureMargin, all.right + kPictureMargin,
          all.bottom + kPictureMargin};
}

}  // namespace

std::vector<const PictureBox*> BoxesInView(const Window& window) {
  std::vector<const PictureBox*> boxes;
  for (const Control* child : window.Children()) {
    if (child->Kind() != ControlKind::PictureBox) continue;
    const auto* box = static_cast<const PictureBox*>(child);
    // Right and bottom are one past the last pixel, so a box ending exactly at the client edge
    // still counts.
    const PixelRect rect = OuterRect(*box);
    // A box beyond the client area is cut off by the window's edge: the window has not grown
    // to show it.
    if (rect.right <= window.ClientWidth() && rect.bottom <= window.ClientHeight()) {
      boxes.push_back(box);
    }
  }
  return boxes;
}

std::vector<PicturePlace> PicturePlaces(const Window& window) {
  const std::vector<const PictureBox*> boxes = BoxesInView(window);
  const PixelRect corner = PictureRect(boxes);
  std::vector<PicturePlace> places;
  for (const PictureBox* box : boxes) {
    const PixelRect rect = OuterRect(*box);
    // With the corner at 12, a box at 20 lands at 8.
    places.push_back({box, rect.left - corner.left, rect.top - corner.top});
  }
  return places;
}

PixelImage DrawLessonPicture(const Window& window, int scale) {
  // Clamped before any use, so size, places and drawing share one factor: 0 becomes 1, 9 becomes
  // 4.
  scale = std::clamp(scale, 1, 4);
  const PixelRect rect = PictureRect(BoxesInView(window));
  PixelImage picture((rect.right - rect.left) * scale, (rect.bottom - rect.top) * scale,
                     window.Look().backColour);
  for (const PicturePlace& place : PicturePlaces(window)) {
    DrawPaintedParts(picture, place.left * scale, place.top * scale, *place.box, scale);
  }
  return picture;
}

}  // namespace kansu
