#include "platform/web/WebForm.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "board/DeviceGeometry.h"
#include "toolkit/AccessibleNames.h"
#include "toolkit/Look.h"
#include "toolkit/PaintedParts.h"
#include "toolkit/Pixels.h"
#include "platform/web/CanvasCopy.h"
#include "platform/web/PageScript.h"
#include "platform/web/WebLook.h"

// The picture boxes' canvases: the kept image, the sunken border and the keyboard's mark,
// each drawn by the program at the device pixels the page shows it at, and copied to the page
// where it changed.

namespace kansu {

using emscripten::val;

namespace {

constexpr int kBorder = PictureBox::kBorderPixels;

}  // namespace

int WebForm::AddCanvas(val canvas) {
  // Each canvas is kept in the processor's memory, never the graphics card's: the program
  // draws every pixel itself and only puts them on (putImageData), which is what such a
  // canvas is for. WebKit's accelerated canvas lost the whole page now and then under a
  // stream of putImageData while the page loads (its web process trapped); a plain canvas
  // given the same stream never did.
  val options = val::object();
  options.set("willReadFrequently", true);
  val::global("kansuPage")["canvases"].call<void>(
      "push", canvas.call<val>("getContext", std::string("2d"), options));
  return canvasCount_++;
}

void WebForm::MakeCanvas(PictureBox& box, int id, val parent, PageOrigin origin) {
  val frame = Create("div", parent);
  SetAttribute(frame, "class", "picture");
  SetAttribute(frame, "role", "none");  // only its border: the canvas is what readers meet
  Place(frame, box.Look().rect, origin, true);
  // The sunken border, drawn by the program as in its pictures.
  val border = Create("canvas", frame);
  const std::string frameId = "k" + std::to_string(id);
  border.set("id", frameId + "-border");
  SetAttribute(border, "aria-hidden", "true");
  Place(border, {0, 0, box.Look().rect.width, box.Look().rect.height}, PageOrigin{}, true);
  const PageOrigin inside{kBorder, kBorder};
  val canvas = Create("canvas", frame);
  SetId(canvas, id, box);
  // Laid out in the box's pixels, backed by the kept image's device pixels.
  Place(canvas,
        {0, 0, static_cast<double>(box.Image().Width()), static_cast<double>(box.Image().Height())},
        inside, true);
  // Its device pixels come with the page's scale, once the box is in view (FollowDeviceScale):
  // until then its image is not read, and so not drawn (a box's image is drawn when needed).
  canvas.set("width", box.Image().Width());
  canvas.set("height", box.Image().Height());
  canvases_.push_back({&box, id, AddCanvas(canvas), AddCanvas(border), {}, {}});
  const std::size_t index = canvases_.size() - 1;
  box.Image().SetChangeListener([this, index](const PixelRect& changed) {
    canvases_[index].dirty = canvases_[index].dirty.United(changed);
  });
  kansu_listen_pointer(id);

  // For screen readers an image, named, with its state in words in a hidden element.
  SetAttribute(canvas, "role", "img");
  SetAttribute(canvas, "aria-label", SpokenNameOf(box));
  val description = Create("div", frame);
  const std::string descriptionId = frameId + "-said";
  description.set("id", descriptionId);
  description.set("hidden", true);
  SetAttribute(canvas, "aria-describedby", descriptionId);
  auto describe = [description, &box]() mutable {
    description.set("textContent", box.SpokenDescription());
  };
  describe();
  box.OnSpokenChanged(describe);

  // What it paints over its picture, then its own controls, placed inside its border in the
  // image's pixels.
  MakePaintedLayer(
      &box, box.Children(), [&box] { return box.Image().BackColor(); }, box.Image().Width(),
      box.Image().Height(), frame, inside, frameId + "-painted");
  Build(box.Children(), frame, inside);
  for (Control* child : box.Children()) {
    if (!HiddenFromReaders(child->Kind(), true)) continue;
    val element = Document().call<val>("getElementById", "k" + std::to_string(IdOf(*child)));
    if (!element.isNull()) SetAttribute(element, "aria-hidden", "true");
  }

  if (box.TakesKeys()) {
    // In the Tab order, with the keys and the focus mark of the keyboard's place, above
    // everything the box shows (the palette band and its outlines too).
    canvas.set("tabIndex", 0);
    // The mark is drawn by the program on a canvas of its own, shown for the keyboard alone
    // (the style sheet), its pixels crisp at every scale.
    val mark = Create("canvas", frame);
    SetAttribute(mark, "class", "focusmark");
    SetAttribute(mark, "aria-hidden", "true");
    const int markCanvas = AddCanvas(mark);
    const auto showMark = [this, canvas, mark, markCanvas, &box, inside]() mutable {
      // A box out of the window's view is left out of the Tab order.
      canvas.set("tabIndex", box.KeysOpen() ? 0 : -1);
      const std::optional<ControlRect>& at = box.FocusMark();
      SetStyle(mark, "visibility", at ? "" : "hidden");
      if (!at) return;
      const PixelPlace place = FocusMarkRing(WholePixels(*at));
      PlaceWhole(mark, place, inside, true);
      const DeviceScale device{deviceScale_};
      PixelImage image = PixelImage::Clear(device.Extent(place.width), device.Extent(place.height));
      // The mark's canvas lies on the page at its own place: its pixels are counted from it.
      DrawFocusMark(image, 0, 0, {0, 0, place.width, place.height}, deviceScale_);
      kansu_size_canvas(markCanvas, image.Width(), image.Height());
      CopyRgba(image, image.Bounds(), rgba_);
      kansu_blit(markCanvas, reinterpret_cast<const std::uint8_t*>(rgba_.data()), 0, 0,
                 image.Width(), image.Height());
    };
    marks_.push_back(showMark);
    Follow(box, showMark, observers_);
    kansu_listen_keys(id);
  }
}

void WebForm::DrawBorder(const Canvas& canvas) {
  const DeviceScale device{deviceScale_};
  const PixelPlace place = WholePixels(canvas.box->Look().rect);
  const PixelRect all{0, 0, device.Extent(place.width), device.Extent(place.height)};
  kansu_size_canvas(canvas.border, all.right, all.bottom);
  // The kept image's canvas lies over the middle, opaque: only the ring around it is drawn, a
  // device pixel into the middle on every side for the browser's rounding of its edges.
  const Surface& kept = canvas.box->Image();
  const PixelRect inside =
      device.Inside({kBorder, kBorder, kBorder + kept.Width(), kBorder + kept.Height()});
  const PixelRect hole{inside.left + 1, inside.top + 1, inside.right - 1, inside.bottom - 1};
  const std::array<PixelRect, 4> ring{{
      {all.left, all.top, all.right, hole.top},
      {all.left, hole.bottom, all.right, all.bottom},
      {all.left, hole.top, hole.left, hole.bottom},
      {hole.right, hole.top, all.right, hole.bottom},
  }};
  for (const PixelRect& side : hole.Empty() ? std::array<PixelRect, 4>{{all}} : ring) {
    const PixelRect part = side.Intersected(all);
    if (part.Empty()) continue;
    PixelImage piece(part.right - part.left, part.bottom - part.top, kBoxFace);
    DrawBoxBorder(piece, part.left, part.top, place.width, place.height, deviceScale_);
    CopyRgba(piece, piece.Bounds(), rgba_);
    kansu_blit(canvas.border, reinterpret_cast<const std::uint8_t*>(rgba_.data()), part.left,
               part.top, piece.Width(), piece.Height());
  }
}

void WebForm::Present(const std::function<void()>& between) {
  FollowDeviceScale();
  // At the start (`between` given) everything is to be copied: in bands of rows, the browser
  // free to paint and take input between two bands, so that no task of the start is long at
  // a tablet's device scale.
  constexpr int kRowsPerTask = 32;
  for (Canvas& canvas : canvases_) {
    if (canvas.scale != deviceScale_ || canvas.dirty.Empty()) continue;
    const PixelImage& image = canvas.box->Image().Image();
    for (const PixelRect& part : canvas.shown.Differences(image, canvas.dirty)) {
      for (int top = part.top; top < part.bottom; top += between ? kRowsPerTask : part.bottom) {
        if (between) between();
        const PixelRect band{part.left, top, part.right,
                             between ? std::min(part.bottom, top + kRowsPerTask) : part.bottom};
        CopyRgba(image, band, rgba_);
        kansu_blit(canvas.kept, reinterpret_cast<const std::uint8_t*>(rgba_.data()), band.left,
                   band.top, band.right - band.left, band.bottom - band.top);
      }
    }
    canvas.dirty = {};
  }
  // The painted controls are few pixels; at the start, with every control to draw, the
  // browser may paint between two of them.
  for (const auto& layer : layers_) PresentPaintedLayer(*layer, between);
}

}  // namespace kansu
