#pragma once

#include <QImage>
#include <QPoint>
#include <QWindow>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "app/DesktopWindow.h"
#include "board/PixelImage.h"

namespace kansu::test {

// The real window, loaded and shown on the offscreen platform, as the program starts it.
class RunningForm {
 public:
  RunningForm();

  Form1& Form() { return window_.Form(); }
  QtForm& View() { return window_.View(); }
  QtEventLoop& Loop() { return loop_; }
  TeacherMenu& Teacher() { return window_.Teacher(); }
  TeacherLesson& Lesson() { return window_.Lesson(); }
  QWindow* Window() { return View().Widget().windowHandle(); }
  QWidget* WidgetOf(const Control& control) { return View().WidgetOf(control); }

  // The pupil's actions, as real mouse and keyboard events.
  void Click(CommandButton& button);
  void Toggle(CheckBox& box);
  void TypeInto(TextBox& box, const QString& text);
  void TypeInto(ComboBox& box, const QString& text);
  // Replaces the box's text by pasting (Ctrl+V) from the clipboard: for a long text, or one
  // the keyboard has no keys for.
  void Paste(TextBox& box, const QString& text);
  void Paste(ComboBox& box, const QString& text);
  // Press at one board pixel, move to another and release there (the mouse grab is real).
  void Drag(QPointF from, QPointF to, Qt::MouseButton button = Qt::LeftButton);

  // Drags the pieces from the palette into the cells, 0 to 2; None leaves a cell as it is.
  void Compose(std::array<PieceKind, 3> pieces);
  // The kept images of the three picture boxes, to tell whether anything was drawn.
  std::vector<std::uint32_t> KeptImages();

  // The point of the window at pixel (x, y) of the board's drawable area.
  QPoint BoardPoint(double x, double y);
  // The whole window as it is now shown, and one pixel of it at a board pixel.
  QImage Grab();
  QRgb BoardPixel(int x, int y);
  // How many pixels of the box's face, as its widget last showed it, differ from the box drawn
  // whole by the program's one routine at the box's device scale (DrawPaintedParts at a whole
  // scale), leaving out the windowed controls over it, which the platform draws; -1 when the
  // widget has not been shown at that scale.
  long ShownDiffersFromDrawing(const PictureBox& box);
  // The same for what the window's backing store holds of the box now: the pixels its paints
  // really left there, what the screen is given.
  long OnScreenDiffersFromDrawing(const PictureBox& box);
  // What a picture box's widget or the window's own face shows now at its device scale, put
  // together from every band its paints sent to the screen (PaintedOverlay::SetWatch).
  const PixelImage& Shown(const QWidget& widget);

 private:
  QtEventLoop loop_;
  DesktopWindow window_;
  // How many pixels of `shown` (the box's widget at its device scale) differ from the box
  // drawn whole, leaving out the windowed controls over it.
  long DiffersFromDrawing(const PictureBox& box, const PixelImage& shown);

  std::map<const QWidget*, PixelImage> shown_;
};

}  // namespace kansu::test
