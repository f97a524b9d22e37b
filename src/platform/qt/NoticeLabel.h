#pragma once

#include <QLabel>
#include <QTimer>

namespace kansu {

// A short message over the bottom of the window, with no dialog to answer: it goes after a
// while, or at a click on it. The window is used as before while it shows.
class NoticeLabel : public QLabel {
 public:
  explicit NoticeLabel(QWidget& window);

  void Show(const QString& text);

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void Place();
  QTimer hide_;
};

}  // namespace kansu
