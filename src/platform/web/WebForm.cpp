#include "platform/web/WebForm.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "board/DeviceGeometry.h"
#include "toolkit/AccessibleNames.h"
#include "toolkit/Look.h"
#include "toolkit/PaintedParts.h"
#include "toolkit/Pixels.h"
#include "platform/web/CanvasCopy.h"
#include "platform/web/PageScript.h"
#include "platform/web/WebLightweights.h"
#include "platform/web/WebLook.h"
#include "platform/web/WebWindowedControls.h"

namespace kansu {

using emscripten::val;

namespace {

// The browser's name of each key a picture box takes (KeyboardEvent.key).
constexpr std::array<std::pair<BoxKey, const char*>, 8> kBrowserKeys{{
    {BoxKey::Left, "ArrowLeft"},
    {BoxKey::Right, "ArrowRight"},
    {BoxKey::Up, "ArrowUp"},
    {BoxKey::Down, "ArrowDown"},
    {BoxKey::Enter, "Enter"},
    {BoxKey::Space, " "},
    {BoxKey::Escape, "Escape"},
    {BoxKey::Delete, "Delete"},
}};
static_assert(kBrowserKeys.size() == static_cast<std::size_t>(BoxKey::Delete) + 1,
              "every BoxKey has its browser's name");

// The names in BoxKey's order, as the page's key listeners look the keys up.
val BrowserKeyNames() {
  std::array<const char*, kBrowserKeys.size()> names{};
  for (const auto& [key, name] : kBrowserKeys) names[static_cast<std::size_t>(key)] = name;
  val list = val::array();
  for (const char* name : names) list.call<void>("push", std::string(name));
  return list;
}

constexpr int kBorder = PictureBox::kBorderPixels;

// The device pixels a control of a container drawn at `scale` may change.
PixelRect DevicePixelsOf(const Control& control, const Font* font, double scale) {
  return DeviceScale{scale}.Cover(LightweightBounds(control, font, scale));
}

// Fills the device pixels of a logical rectangle on `image`, which holds the device pixels
// from (`atLeft`, `atTop`) on.
void FillLogical(PixelImage& image, int atLeft, int atTop, const BorderBand& band, double scale) {
  const PixelRect cover = DeviceScale{scale}.Cover(
      {band.left, band.top, band.left + band.width, band.top + band.height});
  image.FillRect(
      {cover.left - atLeft, cover.top - atTop, cover.right - atLeft, cover.bottom - atTop},
      PixelImage::ToPixel(band.colour));
}

}  // namespace

WebForm::WebForm(Window& window, const std::vector<Control*>& controls, WebEventLoop& loop,
                 const Font* font, const std::function<void()>& between)
    : window_(window),
      font_(font),
      controls_(controls),
      loop_(loop),
      form_(val::null()),
      live_(val::null()) {
  between_ = between ? &between : nullptr;
  val page = val::global("kansuPage");
  page.set("canvases", val::array());
  page.set("boxKeys", BrowserKeyNames());
  Document().set("title", window.Caption());
  val frame = Document().call<val>("getElementById", std::string("frame"));
  // The window is what the page is for: its main landmark.
  form_ = Create("main", frame);
  form_.set("id", std::string("form"));
  SetStyle(form_, "backgroundColor", Css(window.Look().backColour));
  const auto resize = [this] {
    SetStyle(form_, "width", Px(window_.ClientWidth()));
    SetStyle(form_, "height", Px(window_.ClientHeight()));
    kansu_fit(window_.LargestClientWidth(), window_.LargestClientHeight());
    HideWhatIsOutside();
  };
  Follow(window_, resize, observers_);

  // What the window paints, under everything else on it.
  MakePaintedLayer(window.Children(), window.LargestClientWidth(), window.LargestClientHeight(),
                   form_, PageOrigin{}, "painted");
  Build(window.Children(), form_, PageOrigin{});
  between_ = nullptr;
  ConnectReaders();
  HideWhatIsOutside();

  loop_.SetDispatcher([this](const WebEvent& event) { Dispatch(event); });
  loop_.SetPresenter([this] { Present(); });
  SetPageEventLoop(&loop_);
}

WebForm::~WebForm() {
  SetPageEventLoop(nullptr);
  window_.OnAnnounce({});
  live_.call<void>("remove");
  for (Canvas& canvas : canvases_) canvas.box->OnSpokenChanged({});
  for (Canvas& canvas : canvases_) canvas.box->Image().SetChangeListener({});
  // The program has ended: its window goes from the page with it.
  form_.call<void>("remove");
}

void WebForm::ConnectReaders() {
  // Screen readers meet the controls in the order the window is seen, though the Tab key
  // keeps the order of creation.
  std::string owned;
  for (const Control* control : window_.ReadingOrder()) {
    if (!owned.empty()) owned += ' ';
    owned += "k" + std::to_string(IdOf(*control));
  }
  if (!owned.empty()) SetAttribute(form_, "aria-owns", owned);
  if (const Control* title = window_.TitleLabel()) {
    val heading = Document().call<val>("getElementById", "k" + std::to_string(IdOf(*title)));
    SetAttribute(heading, "role", "heading");
    SetAttribute(heading, "aria-level", "1");
  }
  // A label on the window that says a control's name names it, and is not read a second time.
  for (const Control* label : window_.Children()) {
    if (label->Kind() != ControlKind::Label || SpokenNameOf(*label).empty()) continue;
    for (const Control* control : window_.Children()) {
      const ControlKind kind = control->Kind();
      if (kind != ControlKind::ComboBox && kind != ControlKind::TextBox) continue;
      if (SpokenNameOf(*control) != SpokenNameOf(*label)) continue;
      const std::string labelId = "k" + std::to_string(IdOf(*label));
      val field = Document().call<val>("getElementById", "k" + std::to_string(IdOf(*control)));
      field.call<void>("removeAttribute", std::string("aria-label"));
      SetAttribute(field, "aria-labelledby", labelId);
      SetAttribute(Document().call<val>("getElementById", labelId), "aria-hidden", "true");
    }
  }
  // Announcements are read politely, when the reader is free, without moving the focus.
  // After the window, so that a reader meets it last.
  live_ = Create("div", Document()["body"]);
  val live = live_;
  live.set("id", std::string("announce"));
  SetAttribute(live, "class", "spoken");
  SetAttribute(live, "aria-live", "polite");
  window_.OnAnnounce(
      [live](const Control&, const std::string& text) mutable { live.set("textContent", text); });
  kansu_listen_lesson_keys();
}

void WebForm::HideWhatIsOutside() {
  // A picture box beyond the window's client area (the table and the graph while their check
  // boxes are clear) cannot be seen, so readers do not meet it either. (The window owns the
  // canvases for the reading order, so the canvas itself is hidden, not its frame.)
  for (const Canvas& canvas : canvases_) {
    if (!IsOnWindow(*canvas.box)) continue;
    const ControlRect& place = canvas.box->Look().rect;
    val element = Document().call<val>("getElementById", "k" + std::to_string(canvas.id));
    if (place.left >= window_.ClientWidth() || place.top >= window_.ClientHeight()) {
      SetAttribute(element, "aria-hidden", "true");
    } else {
      element.call<void>("removeAttribute", std::string("aria-hidden"));
    }
  }
}

bool WebForm::IsOnWindow(const Control& control) const {
  const std::vector<Control*>& children = window_.Children();
  return std::find(children.begin(), children.end(), &control) != children.end();
}

int WebForm::IdOf(const Control& control) const {
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    if (controls_[i] == &control) return static_cast<int>(i);
  }
  return -1;
}

void WebForm::Build(const std::vector<Control*>& children, val parent, PageOrigin origin) {
  // Created first means on top: the page stacks later elements above earlier ones, so the
  // controls painted by their container go in from the last one back. The browser's own
  // controls come after all of them, above everything.
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if (PaintedByContainer((*it)->Kind())) Make(**it, parent, origin);
  }
  for (Control* child : children) {
    if (!PaintedByContainer(child->Kind())) Make(*child, parent, origin);
  }
}

void WebForm::Make(Control& control, val parent, PageOrigin origin) {
  if (between_) (*between_)();
  const int id = IdOf(control);
  switch (control.Kind()) {
    case ControlKind::PictureBox:
      MakeCanvas(static_cast<PictureBox&>(control), id, parent, origin);
      break;
    case ControlKind::Label:
      // A label in a picture box is part of its picture, and is not read.
      if (IsOnWindow(control)) {
        MakeLabelElement(static_cast<Label&>(control), id, parent, origin, font_, observers_);
      }
      break;
    case ControlKind::Line:
      MakeLineRecord(static_cast<LineControl&>(control), id, parent, observers_);
      break;
    case ControlKind::Shape: break;  // painted, and no more
    case ControlKind::CommandButton:
      MakeButtonElement(static_cast<CommandButton&>(control), id, parent, origin, observers_);
      break;
    case ControlKind::CheckBox:
      MakeCheckBoxElement(static_cast<CheckBox&>(control), id, parent, origin, observers_);
      break;
    case ControlKind::ComboBox:
      MakeComboBoxElement(static_cast<ComboBox&>(control), id, parent, origin, observers_);
      break;
    case ControlKind::TextBox:
      MakeTextBoxElement(static_cast<TextBox&>(control), id, parent, origin, observers_);
      break;
    case ControlKind::Window: break;
  }
}

int WebForm::AddCanvas(val canvas) {
  val::global("kansuPage")["canvases"].call<void>(
      "push", canvas.call<val>("getContext", std::string("2d")));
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
  canvas.set("width", box.Image().Image().Width());
  canvas.set("height", box.Image().Image().Height());
  canvases_.push_back(
      {&box, id, AddCanvas(canvas), AddCanvas(border), box.Image().Image().Bounds(), {}});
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
  MakePaintedLayer(box.Children(), box.Image().Width(), box.Image().Height(), frame, inside,
                   frameId + "-painted");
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
    const auto showMark = [this, mark, markCanvas, &box, inside] {
      const std::optional<ControlRect>& at = box.FocusMark();
      SetStyle(mark, "visibility", at ? "" : "hidden");
      if (!at) return;
      constexpr double kReach = look::kMarkReach;
      const ControlRect around{at->left - kReach, at->top - kReach, at->width + 2 * kReach,
                               at->height + 2 * kReach};
      Place(mark, around, inside, true);
      const PixelPlace place = WholePixels(around);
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

void WebForm::MakePaintedLayer(const std::vector<Control*>& controls, int width, int height,
                               val parent, PageOrigin at, const std::string& id) {
  val canvas = Create("canvas", parent);
  canvas.set("id", id);
  SetAttribute(canvas, "class", "painted");
  SetAttribute(canvas, "aria-hidden", "true");  // what it says is said by the elements above
  Place(canvas, {0, 0, static_cast<double>(width), static_cast<double>(height)}, at, true);
  layers_.push_back(std::make_unique<PaintedLayer>());
  PaintedLayer& layer = *layers_.back();
  layer.controls = &controls;
  layer.canvas = AddCanvas(canvas);
  layer.width = width;
  layer.height = height;
  layer.drawn.assign(controls.size(), {});
  // At the start its pixels wait for the device scale (FollowDeviceScale), so that the
  // largest image of the page is made once.
  if (scaled_) SizePaintedLayer(layer);
  for (std::size_t i = 0; i < controls.size(); ++i) {
    if (!PaintedByContainer(controls[i]->Kind())) continue;
    // Drawn again where it was and where it is now.
    Follow(
        *controls[i],
        [this, &layer, i] {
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
  layer.shown.Sized(width, height);
  layer.dirty = {};
  layer.fresh.clear();
  for (std::size_t i = 0; i < layer.controls->size(); ++i) {
    layer.drawn[i] = DevicePixelsOf(*(*layer.controls)[i], font_, deviceScale_);
    if (!layer.drawn[i].Empty()) layer.fresh.push_back(layer.drawn[i]);
  }
}

void WebForm::PresentPaintedLayer(PaintedLayer& layer, const std::function<void()>& between) {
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
  DrawLightweights(part_, area.left, area.top, *layer.controls, font_, deviceScale_);
  for (const PixelRect& part : layer.shown.Differences(part_, area.left, area.top, area)) {
    CopyRgba(part_,
             {part.left - area.left, part.top - area.top, part.right - area.left,
              part.bottom - area.top},
             rgba_);
    kansu_blit(layer.canvas, reinterpret_cast<const std::uint8_t*>(rgba_.data()), part.left,
               part.top, part.right - part.left, part.bottom - part.top);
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
  const auto bands = SunkenBorder(place.width, place.height);
  for (const PixelRect& side : hole.Empty() ? std::array<PixelRect, 4>{{all}} : ring) {
    const PixelRect part = side.Intersected(all);
    if (part.Empty()) continue;
    PixelImage piece(part.right - part.left, part.bottom - part.top, kBoxFace);
    for (const BorderBand& band : bands) {
      FillLogical(piece, part.left, part.top, band, deviceScale_);
    }
    CopyRgba(piece, piece.Bounds(), rgba_);
    kansu_blit(canvas.border, reinterpret_cast<const std::uint8_t*>(rgba_.data()), part.left,
               part.top, piece.Width(), piece.Height());
  }
}

void WebForm::Dispatch(const WebEvent& event) {
  if (event.control < 0 || event.control >= static_cast<int>(controls_.size())) return;
  Control& control = *controls_[event.control];
  switch (event.kind) {
    case WebEvent::Click:
      if (control.Kind() == ControlKind::CommandButton)
        static_cast<CommandButton&>(control).Click();
      break;
    case WebEvent::CheckClicked:
      if (control.Kind() == ControlKind::CheckBox) {
        static_cast<CheckBox&>(control).UserSetValue(event.a != 0 ? 1 : 0);
      }
      break;
    case WebEvent::TextEdited:
      if (control.Kind() == ControlKind::TextBox || control.Kind() == ControlKind::ComboBox) {
        val element = Document().call<val>("getElementById", "k" + std::to_string(event.control));
        static_cast<TextField&>(control).UserEdited(element["value"].as<std::string>());
      }
      break;
    case WebEvent::MouseDown:
    case WebEvent::MouseMove:
    case WebEvent::MouseUp:
      if (control.Kind() == ControlKind::PictureBox) {
        auto& box = static_cast<PictureBox&>(control);
        const MouseEvent mouse{event.a, event.b, static_cast<float>(event.x),
                               static_cast<float>(event.y)};
        if (event.kind == WebEvent::MouseDown) box.MouseDown(mouse);
        if (event.kind == WebEvent::MouseMove) box.MouseMove(mouse);
        if (event.kind == WebEvent::MouseUp) box.MouseUp(mouse);
      }
      break;
    case WebEvent::PointerCancel:
      if (control.Kind() == ControlKind::PictureBox) {
        static_cast<PictureBox&>(control).PointerCancelled();
      }
      break;
    case WebEvent::KeyDown:
      if (control.Kind() == ControlKind::PictureBox && event.a >= 0 &&
          event.a <= static_cast<int>(BoxKey::Delete)) {
        static_cast<PictureBox&>(control).KeyDown(static_cast<BoxKey>(event.a));
      }
      break;
    case WebEvent::FocusLost:
      if (control.Kind() == ControlKind::PictureBox) static_cast<PictureBox&>(control).FocusLost();
      break;
    default: break;
  }
}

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

void WebForm::Present(const std::function<void()>& between) {
  FollowDeviceScale();
  // At the start (`between` given) everything is to be copied: in bands of rows, the browser
  // free to paint and take input between two bands, so that no task of the start is long at
  // a tablet's device scale.
  constexpr int kRowsPerTask = 32;
  for (Canvas& canvas : canvases_) {
    if (canvas.dirty.Empty()) continue;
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
