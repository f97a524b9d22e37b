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
      lesson_(form_, font),
      teacher_(new TeacherMenu(view_.Widget(), lesson_,
                               [this](const QWidget* widget) { return PlaceOf(widget); })) {
  form_.UseSound(sound_);
  form_.form().OnNotify([this](const std::string& text) {
    if (!notice_) notice_ = new NoticeLabel(view_.Widget(), *view_.WidgetOf(form_.kokuban()));
    notice_->Show(QString::fromStdString(text));
  });
  form_.Form_Load();
  // The window itself holds the focus until the pupil presses Tab: activated by a click, it
  // would otherwise hand it to its first button, where a press of Space would go unseen, and
  // the first Tab would pass that button by.
  view_.Widget().setFocus(Qt::OtherFocusReason);
  view_.Widget().show();
}

MenuPlace DesktopWindow::PlaceOf(const QWidget* widget) {
  // The innermost control that the widget shows or lies in; a label painted on a box is the
  // box's widget.
  for (; widget && widget != &view_.Widget(); widget = widget->parentWidget()) {
    for (const Control* control : form_.AllControls()) {
      if (view_.WidgetOf(*control) == widget) return lesson_.PlaceOf(control);
    }
  }
  return lesson_.PlaceOf(nullptr);
}

}  // namespace kansu
