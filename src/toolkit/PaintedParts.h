#pragma once

#include <array>
#include <string>
#include <vector>

#include "board/Font.h"
#include "board/PixelImage.h"
#include "toolkit/Control.h"
#include "toolkit/Label.h"
#include "toolkit/LineControl.h"
#include "toolkit/Look.h"
#include "toolkit/PictureBox.h"
#include "toolkit/Pixels.h"
#include "toolkit/Window.h"

namespace kansu {

// A picture box as the window paints it, drawn with the program's own rasteriser and font at
// a whole `scale` of device pixels to the logical pixel, with the box's outer top-left corner
// at device pixel (left, top) of `target`: its sunken border, its kept image at that scale
// (drawn at it from what the box has drawn, never enlarged), its labels, line controls and
// shape (the one created first on top), and its text boxes with their text over all. Check
// boxes, the focus ring and the keyboard's mark are left out: they are the pupil's controls,
// not the lesson's picture. Nothing outside the box's place is touched.
void DrawPaintedParts(PixelImage& target, int left, int top, const PictureBox& box, int scale);

// The box's kept image at a whole scale: its own pixels when the window already shows it at
// that scale, else everything it has drawn since it was cleared drawn again at the scale.
PixelImage KeptImageAt(const PictureBox& box, int scale);

// The part of a picture box's drawing that the desktop's window shows as one image: the box as
// DrawPaintedParts draws it but for its text boxes (the window's own controls lie over them),
// at `scale` (whole or not: the screen's pixel ratio times the zoom) from `kept`, the box's
// kept image at that scale. `target` is the part of the box's outer place at that scale whose
// top-left corner is device pixel (left, top) of the box: a part of the box is drawn as the
// whole box would have it.
// With `reach`, the box's LightweightReach at the scale, the painted controls out of the part
// are passed over without being measured again.
void DrawBoxFace(PixelImage& target, int left, int top, const PictureBox& box, double scale,
                 const PixelImage& kept, const std::vector<PixelRect>* reach = nullptr);

// The device pixels of a container's drawable area at `scale` that each of its `children` may
// change when DrawLightweights draws it (what LightweightBounds says, covered at the scale),
// one for each child in their order, empty for a child it does not draw: `reach` is made so.
void LightweightReach(const std::vector<Control*>& children, const Font* font, double scale,
                      std::vector<PixelRect>& reach);

// The labels, line controls and shape among a container's `children`, the one created first on
// top, as DrawPaintedParts draws them, at `scale`, into `target`, whose top-left corner is
// device pixel (left, top) of the container's drawable area at that scale. Labels need the
// program's font and are left out without one. The labels' captions and the shape's circle
// have smoothed edges, blended on what the lesson lays under them: a line control beneath, or
// `containerBack`, the container's own colour (see LightweightBackground.h); the pixels they
// do not touch are left as they are.
// `reach`, when given, is the children's LightweightReach at the scale.
void DrawLightweights(PixelImage& target, int left, int top, const std::vector<Control*>& children,
                      const Font* font, double scale, Colour containerBack,
                      const std::vector<PixelRect>* reach = nullptr);

// Where a label shows at scale 1, in its container's logical pixels: its place rounded to whole
// pixels (a half to even) and, with AutoSize, the size of its caption in `font`.
PixelPlace LabelPlace(const Label& label, const Font* font);

// What a visible label paints, in its container's logical pixels at scale 1: its caption
// with the top-left of its text at (left, top), `em` pixels to the em, bold or not, in its
// colour. A worksheet sets the same text down where the window draws it.
struct PaintedText {
  std::string caption;
  int left = 0, top = 0;
  double em = 0;
  bool bold = false;
  Colour colour = 0x000000;
};
PaintedText PaintedTextOf(const Label& label, const Font* font);

// What a line control paints: the line between its ends, in its container's logical pixels,
// with the program's square pen `width` pixels wide (never thinner than one), in its colour.
struct PaintedLine {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int width = 1;
  Colour colour = 0x000000;
};
PaintedLine PaintedLineOf(const LineControl& line);

// The logical pixels of its container that a label, line control or shape may change when
// drawn at `scale`; empty for a hidden label and for any other kind of control.
PixelRect LightweightBounds(const Control& control, const Font* font, double scale);

// The program's font as the window's picture boxes hold it (the window's own labels are drawn
// in it too); null when there is none.
const Font* WindowFont(const Window& window);

// The board's mark of the keyboard's place (look::kMark*): the ring whose outer edge is `ring`
// (logical pixels), a band of kMarkOuter along that edge and a band of kMarkInner inside it,
// each kMarkBand wide, drawn at `scale` into `target`, whose top-left corner is device pixel
// (left, top) of the ring's coordinates. Every band's edges fall on the device pixel edges
// DeviceScale::Edge gives, so the bands meet with neither a gap nor an overlap at any scale.
void DrawFocusMark(PixelImage& target, int left, int top, const PixelPlace& ring, double scale);
// The ring's outer edge around a mark at `mark` (logical pixels): look::kMarkReach beyond it.
PixelPlace FocusMarkRing(const PixelPlace& mark);

// A picture box's border as DrawBoxFace draws it, at `scale`: its PictureBox::kBorderPixels
// all round on the white face, then the sunken bands over them, into `target`, whose top-left
// corner is device pixel (left, top) of the box's outer place, `width` × `height` logical
// pixels. Nothing inside the border is touched.
void DrawBoxBorder(PixelImage& target, int left, int top, int width, int height, double scale);

// The sunken border of a box `width` × `height` logical pixels, on its white face: dark above
// and left, light below and right, two pixels deep, each band in the order drawn.
struct BorderBand {
  int left, top, width, height;
  Colour colour;
};
inline constexpr Colour kBoxFace = look::kBoxFace;
std::array<BorderBand, 6> SunkenBorder(int width, int height);

}  // namespace kansu
