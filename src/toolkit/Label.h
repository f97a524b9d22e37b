#pragma once

#include <string>
#include <vector>

#include "board/Font.h"
#include "toolkit/Control.h"

namespace kansu {

// A label: a caption in its font, on its back colour unless transparent. With AutoSize the
// platform sizes it to its caption. Positions may hold a half pixel; the platform rounds them.
class Label : public Control {
 public:
  struct Design {
    std::string caption;
    ControlRect rect;
    Colour foreColour = 0x000000;
    Colour backColour = 0xFFFFFF;
    FontSpec font;
    bool autoSize = false;
    bool transparent = false;
  };

  Label(std::string name, int index, Design design)
      : Control(ControlKind::Label, std::move(name), index),
        design_(std::move(design)),
        place_(design_.rect) {}

  const Design& Look() const { return design_; }
  const std::string& Caption() const { return design_.caption; }
  // Where it is now: its left and top as last set, its size as laid out (AutoSize: see above).
  const ControlRect& Place() const { return place_; }
  double Left() const { return place_.left; }
  double Top() const { return place_.top; }
  bool Visible() const { return visible_; }

  void SetLeft(double left) { SetLive(place_.left, left); }
  void SetTop(double top) { SetLive(place_.top, top); }
  void SetVisible(bool visible) { SetLive(visible_, visible); }

  // What the caption measures in a font, relative to the label's top-left in whole logical
  // pixels: its size at scale 1 and, at `scale`, the rectangle its drawing may reach. The
  // design never changes, so these change only with the font or the scale; they are kept with
  // the label, as asking the font for them costs more than the rest of a repaint (see
  // PaintedParts.cpp, which fills them in).
  struct Measures {
    const void* sizeFont = nullptr;
    int width = 0, height = 0;
    const void* reachFont = nullptr;
    double reachScale = 0;
    int reachLeft = 0, reachTop = 0, reachRight = 0, reachBottom = 0;
    // Its caption's smoothed coverage at a scale, and the pixel each covered pixel of it
    // takes in one colour on one background (a key of 0, never an opaque pixel, for none).
    const void* coverageFont = nullptr;
    double coverageScale = 0;
    Font::Coverage coverage;
    // The runs of covered pixels, row by row from the top, in the coverage's own pixels: what
    // a band copies in, the uncovered pixels between them left as they are.
    struct Run {
      int row, left, right;
    };
    std::vector<Run> coveredRuns;
    PixelImage::Pixel blendedColour = 0, blendedBack = 0;
    std::vector<PixelImage::Pixel> blended;
  };
  Measures& KeptMeasures() const { return measures_; }

 private:
  Design design_;
  ControlRect place_;
  bool visible_ = true;
  mutable Measures measures_;
};

}  // namespace kansu
