#pragma once

#include <emscripten/val.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "board/PixelImage.h"
#include "ui/toolkit/Control.h"
#include "ui/toolkit/PictureBox.h"
#include "ui/toolkit/Window.h"
#include "ui/toolkit/web/WebEventLoop.h"
#include "ui/toolkit/web/WebLook.h"

namespace kansu {

// The page that shows a window and its controls with the browser's own elements: buttons,
// check boxes, an editable combo (an input with a list), a text input, labels, lines and the
// shape placed in the window's pixels, and a canvas for each picture box's kept image. The
// whole form is scaled to fit the browser's window, and the kept images are drawn at the
// device pixels that fit gives them.
class WebForm {
 public:
  // `controls` are the window's controls in creation order; a control's place in it is its
  // number in the page.
  WebForm(Window& window, const std::vector<Control*>& controls, WebEventLoop& loop);
  ~WebForm();
  WebForm(const WebForm&) = delete;
  WebForm& operator=(const WebForm&) = delete;

 private:
  struct Canvas {
    PictureBox* box;
    int id;
    PixelRect dirty;
  };

  // The elements of `children` and of everything they contain; see WebLightweights.h and
  // WebWindowedControls.h for each kind.
  void Build(const std::vector<Control*>& children, emscripten::val parent, PageOrigin origin);
  void Make(Control& control, emscripten::val parent, PageOrigin origin);
  // A picture box: a frame with its border, and a canvas that shows its kept image.
  void MakeCanvas(PictureBox& box, int id, emscripten::val parent, PageOrigin origin);
  void ConnectReaders();  // the reading order, the announcements, the buttons' keys
  void Dispatch(const WebEvent& event);
  // Draws the kept images again when the device pixels per form pixel have changed.
  void FollowDeviceScale();
  void Present();
  int IdOf(const Control& control) const;

  Window& window_;
  std::vector<Control*> controls_;
  WebEventLoop& loop_;
  emscripten::val form_;
  emscripten::val live_;  // where the announcements are read from
  PageObservers observers_;
  std::vector<Canvas> canvases_;
  double deviceScale_ = 1;          // what the kept images are drawn at
  std::vector<std::uint32_t> rgba_;  // a changed part of an image, as the canvas takes it
};

}  // namespace kansu
