#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "board/Colour.h"
#include "board/DeviceScale.h"
#include "board/DrawingHistory.h"
#include "board/FloodFill.h"
#include "board/Font.h"
#include "board/PixelImage.h"

namespace kansu {

enum class FillStyle { Solid = 0, Transparent = 1 };

// The kept image of one picture box and the drawing operations the program uses on it.
// Coordinates are logical pixels of the box's drawable area (inside its border), origin
// top-left, y downwards; fractional coordinates are rounded to whole pixels, a half to even.
// Everything drawn is clipped to the image, whatever the coordinates.
//
// The image itself is held at a device scale: `Scale()` device pixels to the logical pixel
// (the screen's pixel ratio times the window's zoom). Positions, pen widths, arcs, text and
// fill seeds are scaled as they are drawn, so the picture is crisp at every scale; at scale 1
// the image is the designed picture pixel for pixel. What has been drawn since the last Cls
// is kept, so that a new scale draws it all again.
class Surface {
 public:
  // Told of every change to the image, with the rectangle that changed, so that the window
  // can repaint it when it next gets to it.
  using ChangeListener = std::function<void(const PixelRect&)>;

  Surface(int width, int height, Colour backColour);

  // The size in logical pixels.
  int Width() const { return width_; }
  int Height() const { return height_; }
  // The image in device pixels.
  const PixelImage& Image() const { return image_; }
  double Scale() const { return device_.scale; }
  // Draws everything since the last Cls again at `scale` (clamped to 0.5 … 4) and tells the
  // change listener that all of the image changed.
  void SetScale(double scale);
  // The operations kept to draw again at a new scale.
  std::size_t KeptOperations() const { return history_.Size(); }
  // Those operations themselves, in drawing order: what a printed page draws as lines and text.
  const DrawingHistory& History() const { return history_; }
  // The colour of logical pixel (x, y) in the designed picture, or −1 outside the image.
  long Point(int x, int y) const;

  Colour BackColor() const { return backColour_; }
  void SetBackColor(Colour colour) { backColour_ = colour & 0xFFFFFF; }
  Colour ForeColor() const { return foreColour_; }
  void SetForeColor(Colour colour) { foreColour_ = colour & 0xFFFFFF; }
  Colour FillColor() const { return fillColour_; }
  void SetFillColor(Colour colour) { fillColour_ = colour & 0xFFFFFF; }
  kansu::FillStyle FillStyle() const { return fillStyle_; }
  void SetFillStyle(kansu::FillStyle style) { fillStyle_ = style; }
  int DrawWidth() const { return drawWidth_; }
  void SetDrawWidth(int pixels) { drawWidth_ = pixels < 1 ? 1 : pixels; }

  // Text: the font, its size in points (an em of points × 96 / 72 pixels) and boldness.
  void SetFont(std::shared_ptr<const Font> font);
  const Font* TextFont() const { return font_.get(); }
  double FontSize() const { return fontSize_; }
  void SetFontSize(double points) { fontSize_ = points; }
  bool FontBold() const { return fontBold_; }
  void SetFontBold(bool bold) { fontBold_ = bold; }
  double FontPixels() const { return fontSize_ * 96 / 72; }

  double CurrentX() const { return currentX_; }
  double CurrentY() const { return currentY_; }
  void SetCurrentX(double x) { currentX_ = x; }
  void SetCurrentY(double y) { currentY_ = y; }

  // Clears the image to the back colour; the current position becomes (0, 0).
  void Cls();

  // Lines with a pen of DrawWidth pixels; the end point becomes the current position.
  void Line(double x1, double y1, double x2, double y2);  // in ForeColor
  void Line(double x1, double y1, double x2, double y2, Colour colour);
  void LineStep(double x1, double y1, double dx, double dy);  // to (x1 + dx, y1 + dy)
  void LineStep(double x1, double y1, double dx, double dy, Colour colour);
  void LineTo(double x2, double y2);  // from the current position

  // An open arc in ForeColor, counter-clockwise from startAngle to endAngle (radians; 0 points
  // to +x, π/2 straight up). The angles are single precision, as the program passes them.
  void Circle(double x, double y, double radius, float startAngle, float endAngle);

  // Text in ForeColor with the top-left of its first character cell at the current
  // position; the background is not painted. Afterwards the current position is at the start
  // of the next line.
  void Print(std::string_view text);
  // A number as the program writes it, followed by one blank: 0.5 prints as " .5 ".
  void PrintNumber(double value);

  // The border-bounded flood fill from (x, y): with FillStyle Solid every pixel reached
  // through pixels not of `border` is painted in FillColor; with Transparent nothing is.
  void FloodFill(int x, int y, Colour border);

  void SetChangeListener(ChangeListener listener) { listener_ = std::move(listener); }

 private:
  void Changed(const PixelRect& rect);
  // Draws the operation on the image at the current scale and keeps it for a later scale.
  void Draw(DrawOp op);
  PixelRect Perform(const DrawOp& op);
  // Notes where the picture changed (logical pixels), for AlreadyPainted.
  void NoteChange(const PixelRect& logical);
  // Forgets every change noted: from here on only what is drawn anew can be found painted.
  void ForgetChanges();
  // Whether drawing an operation would change nothing: one of the same shape and colour
  // (`earlier`) is kept, and no pixel within their `reach` has changed since it was drawn, so
  // all its pixels still hold that colour. The program draws much again over itself: the
  // graph's grid and labels after every segment, the board's grid over the figure.
  bool AlreadyPainted(const DrawingHistory::Earlier& earlier, const PixelRect& reach) const;
  // The logical pixels an operation can paint at the current scale, on the image and on the
  // designed picture beside it.
  PixelRect Reach(const DrawOp& op) const;
  static PixelRect PerformOn(PixelImage& image, const DeviceScale& device, const DrawOp& op,
                             FloodFillScratch& scratch);

  int width_;
  int height_;
  DeviceScale device_;
  PixelImage image_;
  // The designed picture at scale 1 beside a device image at another scale: what a fill
  // reaches is decided on it, so that it never depends on the scale. Empty at scale 1.
  PixelImage logical_;
  FloodFillScratch logicalFillScratch_;
  DrawingHistory history_;
  Colour backColour_;
  Colour foreColour_ = 0x000000;
  Colour fillColour_ = 0x000000;
  kansu::FillStyle fillStyle_ = kansu::FillStyle::Transparent;
  int drawWidth_ = 1;
  std::shared_ptr<const Font> font_;
  std::vector<std::shared_ptr<const Font>> fontsDrawnWith_;  // what the kept text needs
  // The device pixels changed since the last Cls: all a Cls has to clear.
  PixelRect drawnSinceCls_{};
  PixelRect logicalDrawnSinceCls_{};  // the same on the logical picture
  double fontSize_ = 9;
  bool fontBold_ = false;
  double currentX_ = 0;
  double currentY_ = 0;
  ChangeListener listener_;
  FloodFillScratch fillScratch_;
  // Where the picture has changed since the last Cls or scale, and when (the drawing order of
  // the operation that changed it), oldest first; only the latest few are kept, and a kept
  // operation drawn before `changesKnownFrom_` is never taken as still painted.
  struct Change {
    std::uint64_t order;
    PixelRect logical;
  };
  std::vector<Change> changes_;
  std::uint64_t changesKnownFrom_ = 0;
};

}  // namespace kansu
