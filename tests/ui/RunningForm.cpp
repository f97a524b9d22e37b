#include "RunningForm.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include "TestFont.h"

namespace kansu::test {

RunningForm::RunningForm() {
  form_ = std::make_unique<Form1>(loop_, JapaneseFont());
  view_ = std::make_unique<QtForm>(form_->form(), loop_);
  form_->Form_Load();
  view_->Widget().show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&view_->Widget()));
}

RunningForm::~RunningForm() {
  view_.reset();
  form_.reset();
}

QPoint RunningForm::BoardPoint(double x, double y) {
  QWidget* board = WidgetOf(form_->kokuban());
  const QPoint inside(qRound(x) + PictureBox::kBorderPixels, qRound(y) + PictureBox::kBorderPixels);
  return board->mapTo(&view_->Widget(), inside);
}

QImage RunningForm::Grab() { return view_->Widget().grab().toImage(); }

QRgb RunningForm::BoardPixel(int x, int y) {
  const QPoint at = BoardPoint(x, y);
  return Grab().pixel(at);
}

}  // namespace kansu::test
