/*
 * Builds the Qt widgets for a window's controls and rescales them. AddChildren walks the control
 * tree once, filling widgets_ for lookups and designed_ with each widget's unscaled place and
 * font. A zoom change calls ApplyZoom, which works from those records and not from the current
 * sizes, so rounding does not add up over several changes.
 */
#include "platform/qt/QtForm.h"

#include <QComboBox>
#include <QLineEdit>
#include <algorithm>
#include <cmath>

#include "platform/qt/PictureBoxWidget.h"
#include "platform/qt/ReaderSupport.h"
#include "platform/qt/WindowedControls.h"

namespace kansu {

QtForm::QtForm(Window& window, EventLoop& loop)
    : window_(window), loop_(loop), form_(new FormWidget(window, loop)) {
  AddChildren(window.Children(), form_, QPoint(0, 0));
  ConnectReaders(window, *form_, [this](const Control& control) { return WidgetOf(control); });
  // Made after the children, because ApplyZoom walks designed_.
  zoom_ = new WindowZoom(
      *form_,
      [&window] { return QSize(window.LargestClientWidth(), window.LargestClientHeight()); },
      [this](double zoom) { ApplyZoom(zoom); });
  zoom_->Restore();
}

void QtForm::ApplyZoom(double zoom) {
  const auto scaled = [zoom](int value) { return static_cast<int>(std::lround(value * zoom)); };
  for (const Designed& designed : designed_) {
    if (designed.placed) {
      // Both edges scaled, so that controls that touch at 100 % still touch.
      const QRect& at = designed.place;
      // QRect::right() is the last pixel inside, hence the + 1 and - 1. At zoom 1.5 a control over
      // pixels 0 to 10 ends at scaled(11) - 1 = 16, and a neighbour starting at 11 moves to 17.
      designed.widget->setGeometry(
          QRect(QPoint(scaled(at.left()), scaled(at.top())),
                QPoint(scaled(at.right() + 1) - 1, scaled(at.bottom() + 1) - 1)));
    }
    QFont font = designed.widget->font();
    // pixelSize() is -1 for a font set in points.
    if (designed.font.pixelSize() > 0) {
      font.setPixelSize(std::max(1, scaled(designed.font.pixelSize())));
    } else {
      font.setPointSizeF(designed.font.pointSizeF() * zoom);
    }
    designed.widget->setFont(font);
    if (auto* box = dynamic_cast<PictureBoxWidget*>(designed.widget)) {
      box->SetZoom(zoom);
    } else if (designed.placed) {
      ZoomWindowedControl(*designed.widget, zoom);
    }
  }
  frames_.Clear();  // the frames of the old zoom are not drawn again
  form_->SetZoom(zoom);
}

QtForm::~QtForm() {
  // The controls' callbacks hold widget pointers, so they are cleared before the form and its
  // child widgets are deleted.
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
        // Picture boxes are shifted here; the other kinds get the origin through their makers.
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
        SetFrameCache(*widget, &frames_);
        break;
      default: break;  // PaintedByContainer: painted by the widget of its container
    }
    if (widget) {
      widgets_[child] = widget;
      // Read before any zoom is applied, so this is the place at 100 %. A picture box's children
      // are recorded before the box itself.
      designed_.push_back({widget, widget->geometry(), widget->font(), true});
      // The editable combo box's field has a font of its own.
      if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->lineEdit()) {
        designed_.push_back({combo->lineEdit(), {}, combo->lineEdit()->font(), false});
      }
    }
  }
}

}  // namespace kansu
