#include "platform/web/WebForm.h"

#include <string>
#include <utility>

#include "board/DeviceGeometry.h"
#include "toolkit/PaintedParts.h"
#include "toolkit/Pixels.h"
#include "platform/web/CanvasCopy.h"
#include "platform/web/PageScript.h"
#include "platform/web/WebLook.h"

// The painted layers: the controls a container paints (labels, lines, the shape), on a clear
// canvas of their own over its picture, drawn again where one was and where it is now.

namespace kansu {

using emscripten::val;

namespace {

// The device pixels a control of a container drawn at `scale` may change.
PixelRect DevicePixelsOf(const Control& control, const Font* font, double scale) {
  return DeviceScale{scale}.Cover(LightweightBounds(control, font, scale));
}

}  // namespace

void WebForm::MakePaintedLayer(const PictureBox* box, const std::vector<Control*>& controls,
                               std::function<Colour()> background, int width, int height,
                               val parent, PageOrigin at, const std::string& id) {
  val canvas = Create("canvas", parent);
  canvas.set("id", id);
  SetAttribute(canvas, "class", "painted");
  SetAttribute(canvas, "aria-hidden", "true");  // what it says is said by the elements above
  Place(canvas, {0, 0, static_cast<double>(width), static_cast<double>(height)}, at, true);
  layers_.push_back(std::make_unique<PaintedLayer>());
  PaintedLayer& layer = *layers_.back();
  layer.box = box;
  layer.controls = &controls;
  layer.background = std::move(background);
  layer.canvas = AddCanvas(canvas);
  layer.width = width;
  layer.height = height;
  layer.drawn.assign(controls.size(), {});
  // At the start its pixels wait for the device scale (FollowDeviceScale), so that the
  // largest image of the page is made once.
  if (scaled_ && InView(box)) SizePaintedLayer(layer);
  for (std::size_t i = 0; i < controls.size(); ++i) {
    if (!PaintedByContainer(controls[i]->Kind())) continue;
    // Drawn again where it was and where it is now. Before the layer is drawn at the page's
    // scale nothing is: its next size finds where each control is (SizePaintedLayer).
    Follow(
        *controls[i],
        [this, &layer, i] {
          if (layer.scale != deviceScale_) return;
          const PixelRect now = DevicePixelsOf(*(*layer.controls)[i], font_, deviceScale_);
          layer.dirty = layer.dirty.United(layer.drawn[i]).United(now);
          layer.drawn[i] = now;
        },
        observers_);
  }
}

void WebForm::SizePaintedLayer(PaintedLayer& layer) {
  const DeviceScale device{deviceScale_};
  const int width = device.Extent(layer.width);
  const int height = device.Extent(layer.height);
  kansu_size_canvas(layer.canvas, width, height);
  layer.scale = deviceScale_;
  layer.shown.Sized(width, height);
  layer.dirty = {};
  layer.fresh.clear();
  for (std::size_t i = 0; i < layer.controls->size(); ++i) {
    layer.drawn[i] = DevicePixelsOf(*(*layer.controls)[i], font_, deviceScale_);
    if (!layer.drawn[i].Empty()) layer.fresh.push_back(layer.drawn[i]);
  }
}

void WebForm::PresentPaintedLayer(PaintedLayer& layer, const std::function<void()>& between) {
  if (layer.scale != deviceScale_) return;  // out of view
  for (const PixelRect& part : layer.fresh) {
    if (between) between();
    PresentPaintedArea(layer, part);
  }
  layer.fresh.clear();
  const PixelRect dirty = layer.dirty;
  layer.dirty = {};
  PresentPaintedArea(layer, dirty);
}

void WebForm::PresentPaintedArea(PaintedLayer& layer, const PixelRect& changed) {
  const PixelRect area = changed.Intersected({0, 0, layer.shown.Width(), layer.shown.Height()});
  if (area.Empty()) return;
  // The part drawn afresh on clear pixels; what differs from the canvas is copied to it.
  part_ = PixelImage::Clear(area.right - area.left, area.bottom - area.top);
  DrawLightweights(part_, area.left, area.top, *layer.controls, font_, deviceScale_,
                   layer.background());
  for (const PixelRect& part : layer.shown.Differences(part_, area.left, area.top, area)) {
    CopyRgba(part_,
             {part.left - area.left, part.top - area.top, part.right - area.left,
              part.bottom - area.top},
             rgba_);
    kansu_blit(layer.canvas, reinterpret_cast<const std::uint8_t*>(rgba_.data()), part.left,
               part.top, part.right - part.left, part.bottom - part.top);
  }
}

}  // namespace kansu
