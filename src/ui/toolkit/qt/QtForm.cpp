/*
 * Builds the tree of Qt widgets for a window by walking its controls, nesting the contents of
 * picture boxes inside their widgets. Each widget made is recorded under its control, and that map
 * answers the lookups which the reader support makes through the callback handed to it.
 */
#include "ui/toolkit/qt/QtForm.h"

#include "ui/toolkit/qt/PictureBoxWidget.h"
#include "ui/toolkit/qt/ReaderSupport.h"
#include "ui/toolkit/qt/WindowedControls.h"

namespace kansu {

QtForm::QtForm(Window& window, EventLoop& loop)
    : window_(window), loop_(loop), form_(new FormWidget(window, loop)) {
  AddChildren(window.Children(), form_, QPoint(0, 0));
  ConnectReaders(window, *form_, [this](const Control& control) { return WidgetOf(control); });
}

// Readers are disconnected first, while the map behind their callback still points at live
// widgets. Deleting the form then deletes its child widgets, and a picture box's widget still
// reaches into its control as it goes.
QtForm::~QtForm() {
  DisconnectReaders(window_);
  delete form_;
}

QWidget* QtForm::WidgetOf(const Control& control) const {
  const auto found = widgets_.find(&control);
  return found == widgets_.end() ? nullptr : found->second;
}

void QtForm::AddChildren(const std::vector<Control*>& children, QWidget* parent, QPoint origin) {
  for (Control* child : children) {
    QWidget* widget = nullptr;
    switch (child->Kind()) {
      case ControlKind::PictureBox: {
        auto& box = static_cast<PictureBox&>(*child);
        widget = new PictureBoxWidget(box, loop_, parent);
        // The widget placed itself from its control's own rectangle, so only the container's
        // offset is added here.
        widget->move(widget->pos() + origin);
        // Its own children are placed inside its border.
        AddChildren(box.Children(), widget,
                    QPoint(PictureBox::kBorderPixels, PictureBox::kBorderPixels));
        break;
      }
      case ControlKind::CommandButton:
        widget = MakeButtonWidget(static_cast<CommandButton&>(*child), loop_, parent, origin);
        break;
      case ControlKind::CheckBox:
        widget = MakeCheckBoxWidget(static_cast<CheckBox&>(*child), loop_, parent, origin);
        break;
      case ControlKind::ComboBox:
        widget = MakeComboBoxWidget(static_cast<ComboBox&>(*child), parent, origin);
        break;
      case ControlKind::TextBox:
        widget = MakeTextBoxWidget(static_cast<TextBox&>(*child), parent, origin);
        break;
      default: break;  // PaintedByContainer: painted by the widget of its container
    }
    if (widget) widgets_[child] = widget;
  }
}

}  // namespace kansu
