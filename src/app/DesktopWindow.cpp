#include "app/DesktopWindow.h"

#include <QApplication>
#include <QStyleFactory>

#include "ui/TeacherLesson.h"
#include "platform/qt/QtLook.h"
#include "platform/qt/ZoomedStyle.h"

namespace kansu {

void SetUpApplicationLook() {
  QApplication::setStyle(new ZoomedStyle(QStyleFactory::create("Fusion")));
  InstallFontSubstitutes();
}

DesktopWindow::DesktopWindow(QtEventLoop& loop, std::shared_ptr<const Font> font)
    : form_(loop, font),
      view_(form_.form(), loop),
      // A right-click on the board drags a piece; the text boxes have their own menu.
      teacher_(new TeacherMenu(view_.Widget(), form_.form(),
                               {view_.WidgetOf(form_.kokuban()), view_.WidgetOf(form_.Text1()),
                                view_.WidgetOf(form_.Combo1())},
                               [this] { return WorksheetLessonOf(form_); }, std::move(font))) {
  form_.UseSound(sound_);
  form_.form().OnNotify([this](const std::string& text) {
    if (!notice_) notice_ = new NoticeLabel(view_.Widget());
    notice_->Show(QString::fromStdString(text));
  });
  form_.Form_Load();
  // The window itself holds the focus until the pupil presses Tab: activated by a click, it
  // would otherwise hand it to its first button, where a press of Space would go unseen, and
  // the first Tab would pass that button by.
  view_.Widget().setFocus(Qt::OtherFocusReason);
  view_.Widget().show();
}

}  // namespace kansu
