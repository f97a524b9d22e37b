#include "platform/web/WebForm.h"

#include <algorithm>
#include <string>

#include "toolkit/AccessibleNames.h"
#include "platform/web/PageScript.h"
#include "platform/web/WebLightweights.h"
#include "platform/web/WebLook.h"
#include "platform/web/WebWindowedControls.h"

// The page's elements: one for each control, made in the window's creation order, and what
// screen readers meet of them. The canvases are made in WebFormCanvases.cpp, the events
// handed on in WebFormEvents.cpp, the scale followed in WebFormScale.cpp.

namespace kansu {

using emscripten::val;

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
  MakePaintedLayer(
      nullptr, window.Children(), [&window] { return window.Look().backColour; },
      window.LargestClientWidth(), window.LargestClientHeight(), form_, PageOrigin{}, "painted");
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
    val element = Document().call<val>("getElementById", "k" + std::to_string(canvas.id));
    if (!InView(canvas.box)) {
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

bool WebForm::InView(const PictureBox* box) const {
  if (!box || !IsOnWindow(*box)) return true;
  const ControlRect& place = box->Look().rect;
  return place.left < window_.ClientWidth() && place.top < window_.ClientHeight();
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

}  // namespace kansu
