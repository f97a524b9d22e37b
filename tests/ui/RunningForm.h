#pragma once

#include <QImage>
#include <QPoint>
#include <QWindow>
#include <memory>

#include "ui/Form1.h"
#include "ui/toolkit/qt/QtEventLoop.h"
#include "ui/toolkit/qt/QtForm.h"

namespace kansu::test {

// The real window, loaded and shown on the offscreen platform, as the program starts it.
class RunningForm {
 public:
  RunningForm();
  ~RunningForm();

  Form1& Form() { return *form_; }
  QtForm& View() { return *view_; }
  QtEventLoop& Loop() { return loop_; }
  QWindow* Window() { return view_->Widget().windowHandle(); }
  QWidget* WidgetOf(const Control& control) { return view_->WidgetOf(control); }

  // The point of the window at pixel (x, y) of the board's drawable area.
  QPoint BoardPoint(double x, double y);
  // The whole window as it is now shown, and one pixel of it at a board pixel.
  QImage Grab();
  QRgb BoardPixel(int x, int y);

 private:
  QtEventLoop loop_;
  std::unique_ptr<Form1> form_;
  std::unique_ptr<QtForm> view_;
};

}  // namespace kansu::test
