#include "ui/toolkit/web/WebForm.h"

#include <cstdio>
#include <functional>
#include <string>

#include "model/Int16.h"
#include "ui/toolkit/CheckBox.h"
#include "ui/toolkit/ComboBox.h"
#include "ui/toolkit/CommandButton.h"
#include "ui/toolkit/Label.h"
#include "ui/toolkit/LineControl.h"
#include "ui/toolkit/ObserverLink.h"
#include "ui/toolkit/Shape.h"
#include "ui/toolkit/TextBox.h"
#include "ui/toolkit/Twips.h"
#include "ui/toolkit/web/PageScript.h"

namespace kansu {

using emscripten::val;

namespace {

val Document() { return val::global("document"); }

val Create(const char* tag, val parent) {
  val element = Document().call<val>("createElement", std::string(tag));
  parent.call<void>("appendChild", element);
  return element;
}

val CreateSvg(const char* tag, val parent) {
  val element = Document().call<val>("createElementNS", std::string("http://www.w3.org/2000/svg"),
                                     std::string(tag));
  parent.call<void>("appendChild", element);
  return element;
}

void SetStyle(val element, const char* property, const std::string& value) {
  element["style"].set(property, value);
}

std::string Px(double pixels) {
  return std::to_string(static_cast<int>(RoundHalfEven(pixels))) + "px";
}

std::string Css(Colour colour) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", colour & 0xFF, (colour >> 8) & 0xFF,
                (colour >> 16) & 0xFF);
  return text;
}

void SetFont(val element, const FontSpec& font) {
  SetStyle(element, "fontSize", Px(PointsToPixels(font.points)));
  SetStyle(element, "fontWeight", font.bold ? "bold" : "normal");
}

void Place(val element, const ControlRect& rect, int originX, int originY, bool withSize) {
  SetStyle(element, "position", "absolute");
  SetStyle(element, "left", Px(rect.left + originX));
  SetStyle(element, "top", Px(rect.top + originY));
  if (withSize) {
    SetStyle(element, "width", Px(rect.width));
    SetStyle(element, "height", Px(rect.height));
  }
}

// The page finds an element by its number; people and tests by the control's name.
void SetId(val element, int id, const Control& control) {
  element.set("id", "k" + std::to_string(id));
  std::string name = control.Name();
  if (control.Index() >= 0) name += "(" + std::to_string(control.Index()) + ")";
  element.call<void>("setAttribute", std::string("data-name"), name);
}

// Lines and the shape are drawn in an SVG of their own that covers the container; like the
// labels they let every press through to what lies below.
val Overlay(val parent) {
  val svg = CreateSvg("svg", parent);
  svg.call<void>("setAttribute", std::string("class"), std::string("overlay"));
  return svg;
}

void ShowLine(val line, const LineControl& control) {
  const LineControl::Design& look = control.Look();
  line.call<void>("setAttribute", std::string("x1"), RoundHalfEven(look.x1));
  line.call<void>("setAttribute", std::string("y1"), RoundHalfEven(look.y1));
  line.call<void>("setAttribute", std::string("x2"), RoundHalfEven(look.x2));
  line.call<void>("setAttribute", std::string("y2"), RoundHalfEven(look.y2));
}

void ShowShape(val circle, const Shape& shape) {
  const ControlRect& box = shape.Look().rect;
  const double width = RoundHalfEven(box.width);
  const double height = RoundHalfEven(box.height);
  const double radius = std::min(width, height) / 2;
  circle.call<void>("setAttribute", std::string("cx"), RoundHalfEven(shape.Left()) + width / 2);
  circle.call<void>("setAttribute", std::string("cy"), RoundHalfEven(shape.Top()) + height / 2);
  circle.call<void>("setAttribute", std::string("r"), radius - 0.5);
}

}  // namespace

WebForm::WebForm(Window& window, const std::vector<Control*>& controls, WebEventLoop& loop)
    : window_(window), controls_(controls), loop_(loop), form_(val::null()) {
  Document().set("title", window.Caption());
  val frame = Document().call<val>("getElementById", std::string("frame"));
  form_ = Create("div", frame);
  form_.set("id", std::string("form"));
  SetStyle(form_, "backgroundColor", Css(window.Look().backColour));
  const auto resize = [this] {
    SetStyle(form_, "width", Px(window_.ClientWidth()));
    SetStyle(form_, "height", Px(window_.ClientHeight()));
    kansu_fit();
  };
  resize();
  observers_.push_back(std::make_unique<ObserverLink>(window_, resize));

  Build(window.Children(), form_, 0, 0);

  loop_.SetDispatcher([this](const WebEvent& event) { Dispatch(event); });
  loop_.SetPresenter([this] { Present(); });
  SetPageEventLoop(&loop_);
}

WebForm::~WebForm() {
  SetPageEventLoop(nullptr);
  for (Canvas& canvas : canvases_) canvas.box->Image().SetChangeListener({});
  // The program has ended: its window goes from the page with it.
  form_.call<void>("remove");
}

int WebForm::IdOf(const Control& control) const {
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    if (controls_[i] == &control) return static_cast<int>(i);
  }
  return -1;
}

void WebForm::Build(const std::vector<Control*>& children, val parent, int originX, int originY) {
  // Created first means on top: the page stacks later elements above earlier ones, so the
  // lightweight controls go in from the last one back. Windowed controls come after all of
  // them, above everything.
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    const ControlKind kind = (*it)->Kind();
    if (kind == ControlKind::Label || kind == ControlKind::Line || kind == ControlKind::Shape) {
      Make(**it, parent, originX, originY);
    }
  }
  for (Control* child : children) {
    const ControlKind kind = child->Kind();
    if (kind != ControlKind::Label && kind != ControlKind::Line && kind != ControlKind::Shape) {
      Make(*child, parent, originX, originY);
    }
  }
}

val WebForm::Make(Control& control, val parent, int originX, int originY) {
  const int id = IdOf(control);
  switch (control.Kind()) {
    case ControlKind::PictureBox: {
      auto& box = static_cast<PictureBox&>(control);
      val frame = Create("div", parent);
      frame.call<void>("setAttribute", std::string("class"), std::string("picture"));
      Place(frame, box.Look().rect, originX, originY, true);
      val canvas = Create("canvas", frame);
      SetId(canvas, id, control);
      canvas.set("width", box.Image().Width());
      canvas.set("height", box.Image().Height());
      canvases_.push_back({&box, id, box.Image().Image().Bounds()});
      const std::size_t index = canvases_.size() - 1;
      box.Image().SetChangeListener([this, index](const PixelRect& changed) {
        canvases_[index].dirty = canvases_[index].dirty.United(changed);
      });
      kansu_listen_pointer(id);
      // Its controls are placed inside its border, in the image's pixels.
      Build(box.Children(), frame, 0, 0);
      return frame;
    }
    case ControlKind::Label: {
      auto& label = static_cast<Label&>(control);
      val element = Create("div", parent);
      element.call<void>("setAttribute", std::string("class"), std::string("label"));
      SetId(element, id, control);
      const Label::Design& look = label.Look();
      element.set("textContent", look.caption);
      SetFont(element, look.font);
      SetStyle(element, "color", Css(look.foreColour));
      SetStyle(element, "backgroundColor", look.transparent ? "transparent" : Css(look.backColour));
      const auto show = [element, &label, originX, originY] {
        ControlRect rect = label.Look().rect;
        Place(element, rect, originX, originY, !label.Look().autoSize);
        SetStyle(element, "visibility", label.Visible() ? "visible" : "hidden");
      };
      show();
      observers_.push_back(std::make_unique<ObserverLink>(label, show));
      return element;
    }
    case ControlKind::Line: {
      auto& line = static_cast<LineControl&>(control);
      val svg = Overlay(parent);
      val element = CreateSvg("line", svg);
      SetId(element, id, control);
      element.call<void>("setAttribute", std::string("stroke"), Css(line.Look().colour));
      element.call<void>("setAttribute", std::string("stroke-width"), line.Look().width);
      ShowLine(element, line);
      observers_.push_back(
          std::make_unique<ObserverLink>(line, [element, &line] { ShowLine(element, line); }));
      return svg;
    }
    case ControlKind::Shape: {
      auto& shape = static_cast<Shape&>(control);
      val svg = Overlay(parent);
      val circle = CreateSvg("circle", svg);
      SetId(circle, id, control);
      circle.call<void>("setAttribute", std::string("stroke"), Css(shape.Look().borderColour));
      circle.call<void>("setAttribute", std::string("fill"), Css(shape.Look().fillColour));
      ShowShape(circle, shape);
      observers_.push_back(
          std::make_unique<ObserverLink>(shape, [circle, &shape] { ShowShape(circle, shape); }));
      return svg;
    }
    case ControlKind::CommandButton: {
      auto& button = static_cast<CommandButton&>(control);
      val element = Create("button", parent);
      SetId(element, id, control);
      element.set("textContent", button.Caption());
      Place(element, button.Look().rect, originX, originY, true);
      SetFont(element, button.Look().font);
      SetStyle(element, "backgroundColor", Css(button.Look().backColour));
      auto show = [element, &button]() mutable { element.set("disabled", !button.Enabled()); };
      show();
      observers_.push_back(std::make_unique<ObserverLink>(button, show));
      kansu_listen_click(id);
      return element;
    }
    case ControlKind::CheckBox: {
      auto& box = static_cast<CheckBox&>(control);
      val label = Create("label", parent);
      label.call<void>("setAttribute", std::string("class"), std::string("check"));
      Place(label, box.Look().rect, originX, originY, true);
      SetFont(label, box.Look().font);
      SetStyle(label, "backgroundColor", Css(box.Look().backColour));
      SetStyle(label, "color", Css(box.Look().foreColour));
      val input = Create("input", label);
      input.set("type", std::string("checkbox"));
      SetId(input, id, control);
      val caption = Create("span", label);
      caption.set("textContent", box.Look().caption);
      auto show = [input, &box]() mutable { input.set("checked", box.Ticked()); };
      show();
      observers_.push_back(std::make_unique<ObserverLink>(box, show));
      kansu_listen_check(id);
      return label;
    }
    case ControlKind::ComboBox: {
      auto& combo = static_cast<ComboBox&>(control);
      val input = Create("input", parent);
      SetId(input, id, control);
      const std::string listId = "k" + std::to_string(id) + "-list";
      input.call<void>("setAttribute", std::string("list"), listId);
      val list = Create("datalist", parent);
      list.set("id", listId);
      for (const std::string& item : combo.Look().items) {
        val option = Create("option", list);
        option.set("value", item);
      }
      Place(input, combo.Look().rect, originX, originY, true);
      SetFont(input, combo.Look().font);
      auto show = [input, &combo]() mutable { input.set("value", combo.Text()); };
      show();
      observers_.push_back(std::make_unique<ObserverLink>(combo, show));
      kansu_listen_text(id);
      return input;
    }
    case ControlKind::TextBox: {
      auto& text = static_cast<TextBox&>(control);
      val input = Create("input", parent);
      SetId(input, id, control);
      input.set("type", std::string("text"));
      Place(input, text.Look().rect, originX, originY, true);
      SetFont(input, text.Look().font);
      SetStyle(input, "textAlign", "center");
      auto show = [input, &text]() mutable { input.set("value", text.Text()); };
      show();
      observers_.push_back(std::make_unique<ObserverLink>(text, show));
      kansu_listen_text(id);
      return input;
    }
    case ControlKind::Window: break;
  }
  return val::null();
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
    default: break;
  }
}

void WebForm::Present() {
  for (Canvas& canvas : canvases_) {
    if (canvas.dirty.Empty()) continue;
    const PixelImage& image = canvas.box->Image().Image();
    const PixelRect part = canvas.dirty.Intersected(image.Bounds());
    image.ToRgba(part, rgba_);
    if (!rgba_.empty()) {
      kansu_blit(canvas.id, rgba_.data(), part.left, part.top, part.right - part.left,
                 part.bottom - part.top);
    }
    canvas.dirty = {};
  }
}

}  // namespace kansu
