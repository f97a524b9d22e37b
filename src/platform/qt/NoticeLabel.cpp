/*
 * Shows a message near the board's bottom right corner and hides it by a single-shot timer. Place
 * runs at each Show, after the text is set, because the height depends on how that text wraps.
 */
#include "platform/qt/NoticeLabel.h"

#include "platform/qt/QtLook.h"
#include "toolkit/Look.h"

namespace kansu {

NoticeLabel::NoticeLabel(QWidget& window, QWidget& board) : QLabel(&window), board_(&board) {
  setObjectName("notice");
  setWordWrap(true);
  setMargin(4);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setStyleSheet(QString("QLabel { color: %1; background: %2; border: 1px solid %3; }")
                    .arg(ToQColor(look::kMenuText).name(), ToQColor(look::kNoteFace).name(),
                         ToQColor(look::kNoteFrame).name()));
  hide();
  hide_.setSingleShot(true);
  hide_.setInterval(look::kNoticeMilliseconds);
  connect(&hide_, &QTimer::timeout, this, &QWidget::hide);
}

void NoticeLabel::Show(const QString& text) {
  setText(text);
  Place();
  raise();
  show();
  // Starting a running timer restarts it, so a second message gets its full time.
  hide_.start();
}

void NoticeLabel::Place() {
  // The QPointer turns null once the board is destroyed; the label then keeps its old geometry.
  if (!board_) return;
  const QRect board(board_->mapTo(parentWidget(), QPoint(0, 0)), board_->size());
  const int width = static_cast<int>(board.width() * look::kNoticeBoardShare);
  const int height = heightForWidth(width);
  setGeometry(board.right() - look::kNoticeInset - width,
              board.bottom() - look::kNoticeInset - height, width, height);
}

}  // namespace kansu
