#pragma once

#include <emscripten/val.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "board/PixelImage.h"
#include "ui/toolkit/Control.h"
#include "ui/toolkit/PictureBox.h"
#include "ui/toolkit/Window.h"
#include "ui/toolkit/web/CanvasCopy.h"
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
  // number in the page. `between`, when given, runs between groups of controls as their
  // elements are made (the start lets the browser run there).
  WebForm(Window& window, const std::vector<Control*>& controls, WebEventLoop& loop,
          const std::function<void()>& between = {});
  ~WebForm();
  WebForm(const WebForm&) = delete;
  WebForm& operator=(const WebForm&) = delete;

  // Draws the kept images again when the device pixels per form pixel have changed; at the
  // start, before the initial screen is drawn, so that it is drawn once.
  void FollowDeviceScale();
  // Copies what changed in the kept images to their canvases, `between` before each.
  void Present(const std::function<void()>& between = {});

 private:
  struct Canvas {
    PictureBox* box;
    int id;
    PixelRect dirty;   // reported changed since the last copy
    ShownImage shown;  // what the canvas shows
  };

  // The elements of `children` and of everything they contain; see WebLightweights.h and
  // WebWindowedControls.h for each kind.
  void Build(const std::vector<Control*>& children, emscripten::val parent, PageOrigin origin);
  void Make(Control& control, emscripten::val parent, PageOrigin origin);
  // A picture box: a frame with its border, and a canvas that shows its kept image.
  void MakeCanvas(PictureBox& box, int id, emscripten::val parent, PageOrigin origin);
  void ConnectReaders();  // the reading order, the announcements, the buttons' keys
  void Dispatch(const WebEvent& event);
  int IdOf(const Control& control) const;

  Window& window_;
  std::vector<Control*> controls_;
  WebEventLoop& loop_;
  emscripten::val form_;
  emscripten::val live_;  // where the announcements are read from
  PageObservers observers_;
  std::vector<Canvas> canvases_;
  const std::function<void()>* between_ = nullptr;  // while the elements are made
  int made_ = 0;                                      // elements made so far
  double deviceScale_ = 1;          // what the kept images are drawn at
  std::vector<std::uint32_t> rgba_;  // a changed part of an image, as the canvas takes it
};

}  // namespace kansu
