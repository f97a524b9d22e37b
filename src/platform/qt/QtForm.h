#pragma once

#include <QWidget>
#include <map>
#include <vector>

#include "toolkit/EventLoop.h"
#include "toolkit/Window.h"
#include "platform/qt/FormWidget.h"
#include "platform/qt/FrameCache.h"
#include "platform/qt/WindowZoom.h"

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
  WindowZoom& Zoom() { return *zoom_; }
  // The text box's frames as the style drew them (what keys and empties it: FrameCache.h).
  const FrameCache& Frames() const { return frames_; }

 private:
  void AddChildren(const std::vector<Control*>& children, QWidget* parent, QPoint origin);
  // Every control's place, size and font, and the kept images, at `zoom` (1 = 100 %).
  void ApplyZoom(double zoom);

  // A widget's place and font at 100 %, to scale from.
  struct Designed {
    QWidget* widget;
    QRect place;
    QFont font;
    bool placed;  // false for a part placed by its control (the combo box's field)
  };

  Window& window_;
  EventLoop& loop_;
  FormWidget* form_;
  std::map<const Control*, QWidget*> widgets_;
  // Every widget's place and font at 100 %: keyed by the widget, made as it is made and kept
  // for the window's life; each zoom sets the widget's font from it (not a cache: the fonts at
  // the zoom are made anew each time).
  std::vector<Designed> designed_;
  FrameCache frames_;  // outlives the widgets: they are deleted in the destructor
  WindowZoom* zoom_;  // owned by the form's widget
};

}  // namespace kansu
