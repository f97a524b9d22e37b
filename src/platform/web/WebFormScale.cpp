#include "platform/web/WebForm.h"

#include "platform/web/PageScript.h"

// The device pixels each of the form's pixels covers, followed as the page is resized, rotated
// or zoomed: the canvases drawn again at the new scale.

namespace kansu {

void WebForm::FollowDeviceScale(const std::function<void()>& between) {
  // A resize, a rotation or the browser's zoom: every kept image drawn again at the new scale.
  const double scale = kansu_device_scale();
  if (scale == deviceScale_ && scaled_) return;
  deviceScale_ = scale;
  scaled_ = true;
  for (Canvas& canvas : canvases_) {
    if (between) between();
    Surface& image = canvas.box->Image();
    image.SetScale(scale);
    kansu_size_canvas(canvas.kept, image.Image().Width(), image.Image().Height());
    canvas.shown.Forget();
    canvas.dirty = image.Image().Bounds();
    DrawBorder(canvas);
  }
  for (const auto& layer : layers_) {
    if (between) between();
    SizePaintedLayer(*layer);
  }
  for (const auto& showMark : marks_) showMark();
}

}  // namespace kansu
