#pragma once

#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace kansu {

// A short message with no dialog to answer, over the free corner of the board below C, right
// of the read-out: it covers no control and lets every press through to what lies beneath, so
// the window is used as before while it shows; it goes after a while.
class NoticeLabel : public QLabel {
 public:
  // `window` holds it; `board` is the picture box it stands over.
  NoticeLabel(QWidget& window, QWidget& board);

  void Show(const QString& text);

 private:
  void Place();
  QPointer<QWidget> board_;
  QTimer hide_;
};

}  // namespace kansu
