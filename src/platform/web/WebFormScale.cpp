#include "platform/web/WebForm.h"

#include "platform/web/PageScript.h"

// The device pixels each of the form's pixels covers, followed as the page is resized, rotated
// or zoomed: the canvases drawn again at the new scale.

namespace kansu {

void WebForm::FollowDeviceScale(const std::function<void()>& between) {
  // A resize, a rotation or the browser's zoom: every kept image in view drawn again at the
  // new scale. A box out of view is drawn at it when it comes into view (a check box's tick
  // enlarges the window), so that the start draws and copies only what is seen.
  const double scale = kansu_device_scale();
  const bool rescaled = scale != deviceScale_ || !scaled_;
  deviceScale_ = scale;
  scaled_ = true;
  for (Canvas& canvas : canvases_) {
    if (canvas.scale == scale || !InView(canvas.box)) continue;
    if (between) between();
    Surface& image = canvas.box->Image();
    image.SetScale(scale);
    kansu_size_canvas(canvas.kept, image.Image().Width(), image.Image().Height());
    canvas.shown.Forget();
    canvas.dirty = image.Image().Bounds();
    canvas.scale = scale;
    DrawBorder(canvas);
  }
  for (const auto& layer : layers_) {
    if (layer->scale == scale || !InView(layer->box)) continue;
    if (between) between();
    SizePaintedLayer(*layer);
  }
  if (rescaled) {
    for (const auto& showMark : marks_) showMark();
  }
}

}  // namespace kansu
