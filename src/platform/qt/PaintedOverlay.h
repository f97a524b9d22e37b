#pragma once

#include <QPainter>
#include <QRect>
#include <QRegion>
#include <functional>

#include "board/PixelImage.h"

class QWidget;

namespace kansu {

// What a container paints itself, as the window shows it: one image at the device scale (the
// screen's pixel ratio times the zoom) of the container's whole place, drawn by the program's
// own routine (PaintedParts.h) a part at a time where it has changed, and shown one image pixel
// to one pixel of the screen, as a kept image is.
class PaintedOverlay {
 public:
  // Draws a part of the container's image: `part` is its device pixels whose top-left corner
  // is device pixel (left, top) of the container.
  using Draw = std::function<void(PixelImage& part, int left, int top)>;

  // Draws again the parts of `widget` that `region` (the widget's pixels, as a paint event
  // gives them) covers, and shows them. The image takes the widget's size at its pixel ratio.
  void Paint(QWidget& widget, QPainter& painter, const QRegion& region, const Draw& draw);

  // The image as last drawn, the container's device pixel (0, 0) at its (0, 0).
  const PixelImage& Image() const { return image_; }

 private:
  PixelImage image_{0, 0, 0xFFFFFF};
  // The part being drawn, kept from one paint to the next: a step repaints the same few
  // rectangles each time, and a new image of the part would be filled first for nothing.
  PixelImage part_{0, 0, 0xFFFFFF};
};

}  // namespace kansu
