#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "board/Surface.h"
#include "toolkit/Control.h"

namespace kansu {

// A mouse event on a picture box: the button (1 left, 2 right, 4 middle; 0 for a move with no
// button held), the shift state (1 Shift, 2 Ctrl, 4 Alt) and the pointer in the box's pixels.
// While a button is held the pointer is captured, so x and y may lie off the box or be
// negative.
struct MouseEvent {
  int button = 0;
  int shift = 0;
  float x = 0;
  float y = 0;
};

// The keys a picture box that takes the keyboard hears; every other key goes on to the window.
enum class BoxKey { Left, Right, Up, Down, Enter, Space, Escape, Delete };

// A picture box: its kept image (a Surface of its drawable size, inside a 2-pixel sunken
// border), and the controls it contains. Labels, line controls and the shape are shown over the
// image, the one created first on top; text boxes and check boxes lie above everything and
// take their own input. The image is kept, so it shows again after being covered.
class PictureBox : public Control {
 public:
  static constexpr int kBorderPixels = 2;

  struct Design {
    ControlRect rect;  // the outer place, border included
    Colour backColour = 0xFFFFFF;
    Colour foreColour = 0x000000;
    Colour fillColour = 0x000000;
    FontSpec font;
    int drawWidth = 1;
  };
  using MouseHandler = std::function<void(const MouseEvent&)>;
  // True when the key was used; an unused key goes on to the window. `shift` is 1 while Shift
  // is held (no other modifier reaches a box).
  using KeyHandler = std::function<bool(BoxKey, int shift)>;

  PictureBox(std::string name, Design design, std::shared_ptr<const Font> font);

  const Design& Look() const { return design_; }
  Surface& Image() { return surface_; }
  const Surface& Image() const { return surface_; }

  void AddChild(Control* child) { children_.push_back(child); }
  // The contained controls in creation order.
  const std::vector<Control*>& Children() const { return children_; }

  // From now on, places of contained controls and mouse positions are pixels. The box has no
  // other scale in use: the window switches every box to pixels before any control is moved
  // or any event is delivered.
  void SetScaleModePixels() {}

  void OnMouseDown(MouseHandler handler) { onMouseDown_ = std::move(handler); }
  void OnMouseMove(MouseHandler handler) { onMouseMove_ = std::move(handler); }
  void OnMouseUp(MouseHandler handler) { onMouseUp_ = std::move(handler); }
  void MouseDown(const MouseEvent& event) { Deliver(onMouseDown_, event); }
  void MouseMove(const MouseEvent& event) { Deliver(onMouseMove_, event); }
  void MouseUp(const MouseEvent& event) { Deliver(onMouseUp_, event); }

  // The platform gave up the pointer in the middle of a drag (a touch taken over by the
  // system): the drag ends with nothing dropped.
  void OnPointerCancel(std::function<void()> handler) { onPointerCancel_ = std::move(handler); }
  void PointerCancelled() {
    if (onPointerCancel_) onPointerCancel_();
  }

  // A box with a key handler takes the keyboard focus in its place in the Tab order, while it
  // is open to the keys (a box out of the window's view is closed).
  void OnKeyDown(KeyHandler handler) { onKeyDown_ = std::move(handler); }
  void OnFocusLost(std::function<void()> handler) { onFocusLost_ = std::move(handler); }
  bool TakesKeys() const { return static_cast<bool>(onKeyDown_); }
  bool KeysOpen() const { return keysOpen_; }
  void SetKeysOpen(bool open) { SetLive(keysOpen_, open); }
  bool KeyDown(BoxKey key, int shift = 0) { return onKeyDown_ && onKeyDown_(key, shift); }
  void FocusLost() {
    if (onFocusLost_) onFocusLost_();
  }

  // Where the keyboard is, in the box's pixels: the platform rings it over the image (never
  // in it) while the box has the keyboard focus.
  const std::optional<ControlRect>& FocusMark() const { return focusMark_; }
  void SetFocusMark(std::optional<ControlRect> mark) { SetLive(focusMark_, mark); }

 private:
  static void Deliver(const MouseHandler& handler, const MouseEvent& event) {
    if (handler) handler(event);
  }

  Design design_;
  Surface surface_;
  std::vector<Control*> children_;
  MouseHandler onMouseDown_, onMouseMove_, onMouseUp_;
  KeyHandler onKeyDown_;
  std::function<void()> onFocusLost_;
  std::function<void()> onPointerCancel_;
  std::optional<ControlRect> focusMark_;
  bool keysOpen_ = true;
};

}  // namespace kansu
