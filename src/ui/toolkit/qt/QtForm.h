#pragma once

#include <QWidget>
#include <map>

#include "ui/toolkit/EventLoop.h"
#include "ui/toolkit/Window.h"
#include "ui/toolkit/qt/FormWidget.h"

namespace kansu {

// The Qt widgets that show a window and its controls. Made once for the window's whole life;
// destroyed before the controls they show.
class QtForm {
 public:
  QtForm(Window& window, EventLoop& loop);
  ~QtForm();
  QtForm(const QtForm&) = delete;
  QtForm& operator=(const QtForm&) = delete;

  FormWidget& Widget() { return *form_; }
  // The widget of a control that is a widget of its own (picture boxes, buttons, check boxes,
  // the combo box, the text box); null for labels, lines and the shape, which are painted.
  QWidget* WidgetOf(const Control& control) const;

 private:
  void AddChildren(const std::vector<Control*>& children, QWidget* parent, QPoint origin);

  Window& window_;
  EventLoop& loop_;
  FormWidget* form_;
  std::map<const Control*, QWidget*> widgets_;
};

}  // namespace kansu
