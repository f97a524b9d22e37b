#include "ui/toolkit/web/WebForm.h"

#include <algorithm>
#include <string>

#include "ui/toolkit/AccessibleNames.h"
#include "ui/toolkit/web/CanvasCopy.h"
#include "ui/toolkit/web/PageScript.h"
#include "ui/toolkit/web/WebLightweights.h"
#include "ui/toolkit/web/WebLook.h"
#include "ui/toolkit/web/WebWindowedControls.h"

namespace kansu {

using emscripten::val;

WebForm::WebForm(Window& window, const std::vector<Control*>& controls, WebEventLoop& loop,
                 const std::function<void()>& between)
    : window_(window), controls_(controls), loop_(loop), form_(val::null()), live_(val::null()) {
  between_ = between ? &between : nullptr;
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
  // Some 0.1 ms each at full speed, four times that on a slow Chromebook.
  constexpr int kControlsPerTask = 16;
  if (between_ && ++made_ % kControlsPerTask == 0) (*between_)();
  const int id = IdOf(control);
  switch (control.Kind()) {
    case ControlKind::PictureBox:
      MakeCanvas(static_cast<PictureBox&>(control), id, parent, origin);
      break;
    case ControlKind::Label:
      MakeLabelElement(static_cast<Label&>(control), id, parent, origin, observers_);
      break;
    case ControlKind::Line:
      MakeLineElement(static_cast<LineControl&>(control), id, parent, observers_);
      break;
    case ControlKind::Shape:
      MakeShapeElement(static_cast<Shape&>(control), id, parent, observers_);
      break;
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

void WebForm::MakeCanvas(PictureBox& box, int id, val parent, PageOrigin origin) {
  val frame = Create("div", parent);
  SetAttribute(frame, "class", "picture");
  SetAttribute(frame, "role", "none");  // only its border: the canvas is what readers meet
  Place(frame, box.Look().rect, origin, true);
  val canvas = Create("canvas", frame);
  SetId(canvas, id, box);
  // Laid out in the box's pixels, backed by the kept image's device pixels.
  SetStyle(canvas, "width", Px(box.Image().Width()));
  SetStyle(canvas, "height", Px(box.Image().Height()));
  canvas.set("width", box.Image().Image().Width());
  canvas.set("height", box.Image().Image().Height());
  canvases_.push_back({&box, id, box.Image().Image().Bounds(), {}});
  const std::size_t index = canvases_.size() - 1;
  box.Image().SetChangeListener([this, index](const PixelRect& changed) {
    canvases_[index].dirty = canvases_[index].dirty.United(changed);
  });
  kansu_listen_pointer(id);

  // For screen readers an image, named, with its state in words in a hidden element.
  SetAttribute(canvas, "role", "img");
  SetAttribute(canvas, "aria-label", SpokenNameOf(box));
  val description = Create("div", frame);
  const std::string descriptionId = "k" + std::to_string(id) + "-said";
  description.set("id", descriptionId);
  description.set("hidden", true);
  SetAttribute(canvas, "aria-describedby", descriptionId);
  auto describe = [description, &box]() mutable {
    description.set("textContent", box.SpokenDescription());
  };
  describe();
  box.OnSpokenChanged(describe);

  // Its controls are placed inside its border, in the image's pixels; its labels are part of
  // its picture.
  Build(box.Children(), frame, PageOrigin{});
  for (Control* child : box.Children()) {
    if (!HiddenFromReaders(child->Kind(), true)) continue;
    val element = Document().call<val>("getElementById", "k" + std::to_string(IdOf(*child)));
    if (!element.isNull()) SetAttribute(element, "aria-hidden", "true");
  }

  if (box.TakesKeys()) {
    // In the Tab order, with the keys and the focus mark of the keyboard's place, above
    // everything the box shows (the palette band and its outlines too).
    canvas.set("tabIndex", 0);
    val mark = Create("div", frame);
    SetAttribute(mark, "class", "focusmark");
    SetAttribute(mark, "aria-hidden", "true");
    const auto showMark = [mark, &box] {
      const std::optional<ControlRect>& at = box.FocusMark();
      SetStyle(mark, "visibility", at ? "" : "hidden");
      if (!at) return;
      // Around the mark, clear of an outline along its edge: 1 pixel, then 2 white, 2 black.
      constexpr double kReach = 5;
      Place(mark,
            {at->left - kReach, at->top - kReach, at->width + 2 * kReach, at->height + 2 * kReach},
            PageOrigin{}, true);
    };
    Follow(box, showMark, observers_);
    kansu_listen_keys(id);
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

void WebForm::FollowDeviceScale() {
  // A resize, a rotation or the browser's zoom: every kept image drawn again at the new scale.
  const double scale = kansu_device_scale();
  if (scale == deviceScale_) return;
  deviceScale_ = scale;
  for (Canvas& canvas : canvases_) {
    Surface& image = canvas.box->Image();
    image.SetScale(scale);
    kansu_size_canvas(canvas.id, image.Image().Width(), image.Image().Height());
    canvas.shown.Forget();
    canvas.dirty = image.Image().Bounds();
  }
}

void WebForm::Present(const std::function<void()>& between) {
  FollowDeviceScale();
  for (Canvas& canvas : canvases_) {
    if (canvas.dirty.Empty()) continue;
    if (between) between();
    const PixelImage& image = canvas.box->Image().Image();
    for (const PixelRect& part : canvas.shown.Differences(image, canvas.dirty)) {
      CopyRgba(image, part, rgba_);
      kansu_blit(canvas.id, reinterpret_cast<const std::uint8_t*>(rgba_.data()), part.left,
                 part.top, part.right - part.left, part.bottom - part.top);
    }
    canvas.dirty = {};
  }
}

}  // namespace kansu
