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

namespace kansu {

// The page that shows a window and its controls with the browser's own elements: buttons,
// check boxes, an editable combo (an input with a list), a text input, labels, lines and the
// shape placed in the window's pixels, and a canvas for each picture box's kept image. The
// whole form is scaled to fit the browser's window.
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

  void Build(const std::vector<Control*>& children, emscripten::val parent, int originX,
             int originY);
  emscripten::val Make(Control& control, emscripten::val parent, int originX, int originY);
  void Dispatch(const WebEvent& event);
  void Present();
  int IdOf(const Control& control) const;

  Window& window_;
  std::vector<Control*> controls_;
  WebEventLoop& loop_;
  emscripten::val form_;
  std::vector<std::unique_ptr<ControlObserver>> observers_;
  std::vector<Canvas> canvases_;
  std::vector<std::uint8_t> rgba_;  // a changed part of an image, as the canvas takes it
};

}  // namespace kansu
