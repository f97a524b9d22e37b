#pragma once

#include <QPainter>
#include <QRect>
#include <QRegion>
#include <functional>
#include <utility>

#include "board/PixelImage.h"

class QWidget;

namespace kansu {

// What a container paints itself, drawn by the program's own routine (PaintedParts.h) at the
// device scale (the screen's pixel ratio times the zoom) a band of rows at a time, each band
// shown one image pixel to one pixel of the screen as soon as it is drawn. Nothing of it is
// kept between paints but the memory of one band: the window's own backing store is the one
// copy of what is shown. Where Qt paints into a raster image of the program's pixel words (the
// backing store on every desktop platform), a band is drawn in place in it when it lies wholly
// within the paint's own clip, and otherwise its rows are copied into it within that clip,
// without Qt's drawing of an image.
class PaintedOverlay {
 public:
  // Draws a part of the container's image: `part` is its device pixels whose top-left corner
  // is device pixel (left, top) of the container. Every pixel of `part` must be drawn.
  using Draw = std::function<void(PixelImage& part, int left, int top)>;

  // Draws the parts of `widget` that `region` (the widget's pixels, as a paint event gives
  // them) covers and shows them.
  void Paint(QWidget& widget, QPainter& painter, const QRegion& region, const Draw& draw);

  // Told of each band as it goes to the screen: its pixels, and the container's device pixel
  // its top-left corner is. What the window shows, put together from its paints, can be
  // rebuilt from them (the tests hold the window to its one drawing routine so).
  using Watch = std::function<void(const PixelImage& band, int left, int top)>;
  void SetWatch(Watch watch) { watch_ = std::move(watch); }

  // The most device rows drawn at once: a whole widget's first paint at 200 % goes out in
  // bands of this height, so the band's memory stays a small part of the widget's.
  static constexpr int kBandRows = 64;

 private:
  // Draws `part` (device pixels of the container) band by band: straight into the image
  // `inPlace` gives for a band, where it gives one; else into band_, handed to `show`.
  using InPlace = std::function<PixelImage(const PixelRect& band)>;
  void DrawBands(const PixelRect& part, const Draw& draw, const InPlace& inPlace,
                 const std::function<void(const PixelRect& band)>& show);

  PixelImage band_{0, 0, 0xFFFFFF};
  Watch watch_;
};

}  // namespace kansu
