#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "board/Colour.h"
#include "board/DrawingHistory.h"
#include "board/Font.h"
#include "board/PixelImage.h"
#include "board/RedrawDamage.h"
#include "board/RedundantDrawFilter.h"
#include "board/ScaledImage.h"

namespace kansu {

enum class FillStyle { Solid = 0, Transparent = 1 };

// The kept image of one picture box and the drawing operations the program uses on it.
// Coordinates are logical pixels of the box's drawable area (inside its border), origin
// top-left, y downwards; fractional coordinates are rounded to whole pixels, a half to even.
// Everything drawn is clipped to the image, whatever the coordinates.
//
// The image itself is held at a device scale: `Scale()` device pixels to the logical pixel
// (the screen's pixel ratio times the window's zoom), so the picture is crisp at every scale;
// at scale 1 the image is the designed picture pixel for pixel.
//
// The surface holds the pen, the colours, the font and the current position, turns each call
// into a DrawOp and composes the parts that do the rest: the ScaledImage draws it, the
// DrawingHistory keeps what has been drawn since the last Cls so that a new scale draws it all
// again, and the RedundantDrawFilter leaves out a draw that would change nothing.
class Surface {
 public:
  // Told of every change to the image, with the rectangle that changed, so that the window
  // can repaint it when it next gets to it.
  using ChangeListener = std::function<void(const PixelRect&)>;

  // With FirstDrawing::WhenNeeded the image is drawn only once it is first read (a paint, a
  // pixel asked for, a picture or print of it): until then the surface keeps only what it is
  // asked to draw, and tells the change listener nothing, as nothing of it has been shown.
  Surface(int width, int height, Colour backColour,
          ScaledImage::FirstDrawing first = ScaledImage::FirstDrawing::AtOnce);

  // The size in logical pixels.
  int Width() const { return image_.Width(); }
  int Height() const { return image_.Height(); }
  // The image in device pixels.
  const PixelImage& Image() const {
    DrawWaitingImage();
    return image_.Image();
  }
  double Scale() const { return image_.Device().scale; }
  // True while the image waits to be drawn (FirstDrawing::WhenNeeded, not yet read): it holds
  // no pixels yet.
  bool ImageWaiting() const { return image_.Waiting(); }
  // Draws everything since the last Cls again at `scale` (clamped to 0.5 … 4) and tells the
  // change listener that all of the image changed.
  void SetScale(double scale);
  // The operations kept to draw again at a new scale.
  std::size_t KeptOperations() const { return history_.Size(); }
  // Those operations themselves, in drawing order: what a printed page draws as lines and text.
  const DrawingHistory& History() const { return history_; }
  // The colour of logical pixel (x, y) in the designed picture, or −1 outside the image.
  long Point(int x, int y) const {
    DrawWaitingImage();
    return image_.Point(x, y);
  }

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

  // Draws what `drawAll` draws through this surface's calls: a fixed set of lines and text
  // drawn again and again over the picture, like the graph's grid and labels after every
  // segment. `key` names the set; whenever the pen, the colours and the font are the same as it
  // starts, `drawAll` must draw the same operations, none of them depending on the current
  // position it starts from. Once drawn, the set is not built again: each of its operations
  // is judged against what changed since it was last drawn, and only those something has
  // changed under are drawn, the picture and the history ending exactly as if all had been.
  // A set that clears or fills is drawn anew every time.
  template <typename DrawAll>
  void DrawRepeated(const void* key, DrawAll&& drawAll) {
    if (recording_ >= 0) {
      drawAll();
      return;
    }
    if (Repeat(key)) return;
    StartRecording(key);
    drawAll();
    StopRecording();
  }

  // With `settleSoon`, a clear followed by drawing much the same again reports only what
  // can have changed: the surface calls `settleSoon` when it holds back part of a clear's
  // change, and the owner must call Settle before it next shows the image (on its next turn
  // of events, ahead of its repaint). Without it every change is reported as it is made.
  using SettleRequest = std::function<void()>;
  void SetChangeListener(ChangeListener listener, SettleRequest settleSoon = {}) {
    listener_ = std::move(listener);
    settleSoon_ = std::move(settleSoon);
    Settle();
    damage_.Forget();  // what is drawn from now on is noted from the next clear
  }
  // Reports what a clear held back and nothing drawn since has shown to be unchanged.
  void Settle() { Changed(damage_.Settle()); }

 private:
  // Draws the operation unless it would change nothing, and keeps it for a later scale.
  void Draw(DrawOp op) {
    const std::uint64_t shape = DrawingHistory::ShapeOf(op);
    Draw(std::move(op), shape);
  }
  void Draw(DrawOp op, std::uint64_t shape);
  // Keeps a drawn operation in the history, and in the set being recorded.
  void Keep(DrawOp&& op, PixelRect reach, std::uint64_t shape,
            const DrawingHistory::Earlier* earlier);

  // What a repeated set's operations may depend on, and what it leaves set.
  struct Settings {
    Colour fore, fill;
    kansu::FillStyle fillStyle;
    int drawWidth;
    const Font* font;  // kept alive by fontsDrawnWith_
    double fontSize;
    bool fontBold;
    bool operator==(const Settings&) const = default;
  };
  Settings CurrentSettings() const {
    return {foreColour_, fillColour_, fillStyle_, drawWidth_, font_.get(), fontSize_, fontBold_};
  }
  struct RepeatedSet {
    struct Kept {
      DrawOp op;
      std::uint64_t shape;
      int slot;             // where the history keeps it
      std::uint64_t order;  // its place in the drawing order when last drawn
    };
    const void* key = nullptr;
    Settings before{}, after{};
    double afterX = 0, afterY = 0;
    std::vector<Kept> kept;
    bool replayable = false;
  };
  // Draws the set of `key` again from what was recorded; false when it must be drawn anew.
  bool Repeat(const void* key);
  void StartRecording(const void* key);
  void StopRecording();
  void Changed(const PixelRect& rect);
  // Reading the image draws it first when it waits, from the history: exactly the pixels that
  // drawing each operation as it came would have left.
  void DrawWaitingImage() const { image_.DrawWaiting(history_); }

  mutable ScaledImage image_;
  DrawingHistory history_;
  RedundantDrawFilter redundantDraws_;
  RedrawDamage damage_;
  Colour backColour_;
  Colour foreColour_ = 0x000000;
  Colour fillColour_ = 0x000000;
  kansu::FillStyle fillStyle_ = kansu::FillStyle::Transparent;
  int drawWidth_ = 1;
  std::shared_ptr<const Font> font_;
  std::vector<std::shared_ptr<const Font>> fontsDrawnWith_;  // what the kept text needs
  double fontSize_ = 9;
  bool fontBold_ = false;
  double currentX_ = 0;
  double currentY_ = 0;
  ChangeListener listener_;
  SettleRequest settleSoon_;
  std::vector<RepeatedSet> repeated_;
  int recording_ = -1;  // the set of repeated_ being recorded
};

}  // namespace kansu
