#include "platform/qt/NoticeLabel.h"

#include <QMouseEvent>

#include "platform/qt/QtLook.h"
#include "toolkit/Look.h"

namespace kansu {

namespace {
constexpr int kMargin = 8;  // pixels between the notice and the window's edges
}

NoticeLabel::NoticeLabel(QWidget& window) : QLabel(&window) {
  setObjectName("notice");
  setWordWrap(true);
  setMargin(6);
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
  hide_.start();
}

void NoticeLabel::Place() {
  const QWidget& window = *parentWidget();
  const int width = window.width() - 2 * kMargin;
  const int height = heightForWidth(width);
  setGeometry(kMargin, window.height() - kMargin - height, width, height);
}

void NoticeLabel::mousePressEvent(QMouseEvent* event) {
  hide();
  event->accept();
}

}  // namespace kansu
