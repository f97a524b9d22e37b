#pragma once

#include "board/Colour.h"
#include "board/DeviceGeometry.h"
#include "board/DrawingHistory.h"
#include "board/FloodFill.h"
#include "board/PixelImage.h"

namespace kansu {

// A surface's kept image at a device scale, and the drawing of each operation on it.
//
// The image has `Scale()` device pixels to the logical pixel; positions, pens, arcs, text and
// fill seeds are scaled as they are drawn, so that the picture is crisp at every scale, and at
// scale 1 the image is the designed picture pixel for pixel. At any other scale the designed
// picture is kept beside the image as well: what a fill reaches is decided on it, so that it
// never depends on the scale, and the colours the program reads back are its colours.
class ScaledImage {
 public:
  // Whether the pixels are there from the start, or only once they are first needed: an image
  // drawn when needed holds no memory and writes nothing until then, and is then drawn whole
  // from its surface's history (a box the window does not show yet costs nothing).
  enum class FirstDrawing { AtOnce, WhenNeeded };

  // What drawing one operation changed: the device pixels of the image, and at a scale other
  // than 1 the logical pixels of the designed picture beside it (empty at scale 1).
  struct Change {
    PixelRect device;
    PixelRect logical;
  };

  // `width` × `height` logical pixels of `back`, at scale 1.
  ScaledImage(int width, int height, Colour back, FirstDrawing first = FirstDrawing::AtOnce);

  // The size in logical pixels.
  int Width() const { return width_; }
  int Height() const { return height_; }
  // The image in device pixels; empty while its drawing waits.
  const PixelImage& Image() const { return image_; }
  const DeviceScale& Device() const { return device_; }
  // The colour of logical pixel (x, y) in the designed picture, or −1 outside it (and while
  // the drawing waits: draw the image first).
  long Point(int x, int y) const;

  // True while the image waits to be drawn: draws, clears and a new scale change nothing but
  // the scale until DrawWaiting.
  bool Waiting() const { return waiting_; }
  // Draws a waiting image whole, at its scale, from `history`, which holds all that has been
  // drawn on it since its last clear; from then on it is drawn on as it goes.
  void DrawWaiting(const DrawingHistory& history);

  Change Draw(const DrawOp& op);
  // The logical pixels an operation can paint at the current scale, on the image and on the
  // designed picture beside it.
  PixelRect Reach(const DrawOp& op) const;

  // Clears both pictures to `back`. Only what was drawn since the last clear can differ from
  // the colour it cleared to, `lastBack`, so when the colour is the same only those rows are
  // cleared. Returns the device pixels that changed.
  PixelRect Clear(Colour back, Colour lastBack);
  // Starts again at `scale` (clamped to 0.5 … 4), or at the same scale, from the history's
  // background, and draws everything the history keeps.
  void Redraw(double scale, const DrawingHistory& history);

 private:
  // New images at the current scale in the history's background, and everything it keeps
  // drawn on them.
  void DrawAnew(const DrawingHistory& history);

  int width_;
  int height_;
  DeviceScale device_;
  PixelImage image_;
  // The designed picture at scale 1 beside a device image at another scale; empty at scale 1.
  PixelImage logical_;
  FloodFillScratch fillScratch_;
  FloodFillScratch logicalFillScratch_;
  // The device pixels drawn on since the last clear, and the same on the designed picture:
  // all that a clear to the same colour has to clear.
  PixelRect drawnSinceClear_{};
  PixelRect logicalDrawnSinceClear_{};
  bool waiting_ = false;
};

}  // namespace kansu
