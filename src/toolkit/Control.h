#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "board/Colour.h"

namespace kansu {

enum class ControlKind {
  Window,
  PictureBox,
  Label,
  Line,
  Shape,
  CommandButton,
  CheckBox,
  ComboBox,
  TextBox,
};

// Labels, line controls and the shape are not windows of their own: their container paints
// them over its own drawing, and a press on them reaches the container, as it must on the
// board. The other controls are the platform's own and take their own input.
constexpr bool PaintedByContainer(ControlKind kind) {
  return kind == ControlKind::Label || kind == ControlKind::Line || kind == ControlKind::Shape;
}

// Lines and the shape only draw; screen readers hear nothing of them. The labels inside a
// picture box are part of its picture, which its description puts in words.
constexpr bool HiddenFromReaders(ControlKind kind, bool insidePictureBox) {
  return kind == ControlKind::Line || kind == ControlKind::Shape ||
         (kind == ControlKind::Label && insidePictureBox);
}

// A control's font. Every font the window uses is "ＭＳ Ｐゴシック"; a control with no font of its
// own has the window's default font, the same family at 9 points.
struct FontSpec {
  double points = 9;
  bool bold = false;
  bool isDefault = true;
};

inline constexpr const char* kFontFamily = "ＭＳ Ｐゴシック";

// Told when a control's properties change, so that the platform can show them.
class ControlObserver {
 public:
  virtual ~ControlObserver() = default;
  virtual void ControlChanged() = 0;
  // Shows the control again now rather than when events are next processed.
  virtual void ControlRefreshNow() { ControlChanged(); }
};

// What every control has: its name, its index in a control array, and where it lies.
// The handlers see only these classes; a platform (the Qt widgets, a browser page) shows them
// and feeds the user's input back in.
//
// Every control's Design is how the window was laid out, and stays so; what the program
// changes afterwards is the control's live state, read through the control's own accessors
// (Left(), Text(), Value() …), which is what a platform shows.
class Control {
 public:
  Control(ControlKind kind, std::string name, int index)
      : kind_(kind), name_(std::move(name)), index_(index) {}
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  ControlKind Kind() const { return kind_; }
  const std::string& Name() const { return name_; }
  int Index() const { return index_; }  // −1 when the control is not in an array

  void SetObserver(ControlObserver* observer) { observer_ = observer; }

  // What a screen reader says of the control: its name, where its caption is not it (empty:
  // the caption, without its spacing blanks), and a description of its state in words. The
  // platform's reader support listens apart from the control's observer.
  const std::string& SpokenName() const { return spokenName_; }
  const std::string& SpokenDescription() const { return spokenDescription_; }
  void SetSpokenName(std::string name) { SetSpoken(spokenName_, std::move(name)); }
  void SetSpokenDescription(std::string text) { SetSpoken(spokenDescription_, std::move(text)); }
  void OnSpokenChanged(std::function<void()> listener) { spokenChanged_ = std::move(listener); }

 protected:
  // Changes a property of the live state; the platform is told only when it really changed,
  // so that setting a value a control already has costs no repaint.
  template <typename T, typename V>
  void SetLive(T& property, V&& value) {
    if (property == value) return;
    property = std::forward<V>(value);
    Changed();
  }

  void Changed() {
    if (observer_) observer_->ControlChanged();
  }
  void SetSpoken(std::string& text, std::string value) {
    if (text == value) return;
    text = std::move(value);
    if (spokenChanged_) spokenChanged_();
  }
  void RefreshNow() {
    if (observer_) observer_->ControlRefreshNow();
  }

 private:
  ControlKind kind_;
  std::string name_;
  int index_;
  ControlObserver* observer_ = nullptr;
  std::string spokenName_;
  std::string spokenDescription_;
  std::function<void()> spokenChanged_;
};

// Place and size in the container's pixels.
struct ControlRect {
  double left = 0, top = 0, width = 0, height = 0;
  bool operator==(const ControlRect&) const = default;
};

}  // namespace kansu
