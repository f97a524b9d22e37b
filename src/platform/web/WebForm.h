#pragma once

#include <emscripten/val.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "board/Font.h"
#include "board/PixelImage.h"
#include "toolkit/Control.h"
#include "toolkit/PictureBox.h"
#include "toolkit/Window.h"
#include "platform/web/CanvasCopy.h"
#include "platform/web/WebEventLoop.h"
#include "platform/web/WebLook.h"

namespace kansu {

// The page that shows a window and its controls: the browser's own elements for the windowed
// controls (buttons, check boxes, an editable combo — an input with a list —, a text input)
// placed in the window's pixels; for each picture box a canvas of its sunken border and one of
// its kept image; and for the window and each picture box a canvas of the controls it paints
// (labels, lines, the shape), drawn by the program's own rasteriser and `font`. The whole form
// is scaled to fit the browser's window, and every canvas is drawn at the device pixels that
// fit gives it.
class WebForm {
 public:
  // `controls` are the window's controls in creation order; a control's place in it is its
  // number in the page. `between`, when given, runs between groups of controls as their
  // elements are made (the start lets the browser run there).
  WebForm(Window& window, const std::vector<Control*>& controls, WebEventLoop& loop,
          const Font* font, const std::function<void()>& between = {});
  ~WebForm();
  WebForm(const WebForm&) = delete;
  WebForm& operator=(const WebForm&) = delete;

  // Draws every canvas again when the device pixels per form pixel have changed; at the
  // start, before the initial screen is drawn, so that it is drawn once. `between`, when
  // given, runs between one box and the next (the start's pauses for the browser).
  void FollowDeviceScale(const std::function<void()>& between = {});
  // Copies what changed in the kept images and the painted controls to their canvases,
  // `between` before each.
  void Present(const std::function<void()>& between = {});

 private:
  struct Canvas {
    PictureBox* box;
    int id;
    int kept;  // the canvases' numbers in the page: the kept image's, the border's
    int border;
    PixelRect dirty;   // reported changed since the last copy
    ShownImage shown;  // what the canvas shows
    // The device scale its canvases are drawn at; 0 until the box first comes into view. A
    // box out of view (the table's and the graph's until their check boxes are ticked) keeps
    // its picture at the scale it had and copies nothing, so the start draws and copies only
    // what is seen.
    double scale = 0;
  };
  // A container's painted controls on a canvas of their own, above its picture and below its
  // windowed controls: clear where nothing is painted, drawn at the device scale again only
  // where a control was and where it is now. No image of the whole layer is kept but what the
  // canvas shows, and that only on the rows something is painted on.
  struct PaintedLayer {
    const PictureBox* box;                  // the container; null for the window
    const std::vector<Control*>* controls;  // the container's children
    // The container's own colour now, which the controls' smoothed edges are blended on.
    std::function<Colour()> background;
    int canvas;
    int width, height;  // the logical pixels it covers
    ShownImage shown;
    PixelRect dirty;
    std::vector<PixelRect> drawn;  // what each of `controls` covered when last drawn
    // A canvas just sized is clear: only the places of its controls need drawing, each on
    // its own (their union would be most of the window at a high device scale).
    std::vector<PixelRect> fresh;
    double scale = 0;  // what it is drawn at, as Canvas::scale
  };

  // The elements of `children` and of everything they contain; see WebLightweights.h and
  // WebWindowedControls.h for each kind.
  void Build(const std::vector<Control*>& children, emscripten::val parent, PageOrigin origin);
  void Make(Control& control, emscripten::val parent, PageOrigin origin);
  // A picture box: a frame with a canvas of its border, one of its kept image and one of the
  // controls it paints.
  void MakeCanvas(PictureBox& box, int id, emscripten::val parent, PageOrigin origin);
  // A canvas element's number in the page (kansu_blit).
  int AddCanvas(emscripten::val canvas);
  void MakePaintedLayer(const PictureBox* box, const std::vector<Control*>& controls,
                        std::function<Colour()> background,
                        int width, int height,
                        emscripten::val parent, PageOrigin at, const std::string& id);
  void SizePaintedLayer(PaintedLayer& layer);
  void PresentPaintedLayer(PaintedLayer& layer, const std::function<void()>& between = {});
  void PresentPaintedArea(PaintedLayer& layer, const PixelRect& area);
  void DrawBorder(const Canvas& canvas);
  void ConnectReaders();     // the reading order, the announcements, the buttons' keys
  void HideWhatIsOutside();  // from readers: the boxes beyond the window's client area
  void Dispatch(const WebEvent& event);
  int IdOf(const Control& control) const;
  // The browser's names of the keys a picture box takes, in the order of BoxKey.
  static emscripten::val BrowserKeyNames();
  bool IsOnWindow(const Control& control) const;  // not inside a picture box
  // Within the window's client area, where it can be seen; `box` null: the window itself.
  bool InView(const PictureBox* box) const;

  Window& window_;
  const Font* font_;
  std::vector<Control*> controls_;
  WebEventLoop& loop_;
  emscripten::val form_;
  emscripten::val live_;  // where the announcements are read from
  PageObservers observers_;
  std::vector<Canvas> canvases_;
  std::vector<std::unique_ptr<PaintedLayer>> layers_;  // where the controls' links find them
  int canvasCount_ = 0;
  std::vector<std::function<void()>> marks_;        // each draws a focus mark where it is now
  const std::function<void()>* between_ = nullptr;  // while the elements are made
  double deviceScale_ = 1;                          // what the canvases are drawn at
  bool scaled_ = false;                             // drawn at it yet
  std::vector<std::uint32_t> rgba_;  // a changed part of an image, as the canvas takes it
  PixelImage part_{0, 0, 0};         // a painted layer's part being drawn again
};

}  // namespace kansu
