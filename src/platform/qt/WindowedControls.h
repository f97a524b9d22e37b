#pragma once

#include <QKeySequence>
#include <QWidget>

#include "toolkit/CheckBox.h"
#include "toolkit/ComboBox.h"
#include "toolkit/CommandButton.h"
#include "toolkit/EventLoop.h"
#include "toolkit/TextBox.h"

namespace kansu {

// The controls that are widgets of their own, each placed at `origin` plus its place in the
// container's pixels. Each widget shows its control and hands the user's input back to it;
// nothing is delivered once the program is ending.
QWidget* MakeButtonWidget(CommandButton& button, EventLoop& loop, QWidget* parent, QPoint origin);
QWidget* MakeCheckBoxWidget(CheckBox& box, EventLoop& loop, QWidget* parent, QPoint origin);
QWidget* MakeComboBoxWidget(ComboBox& combo, QWidget* parent, QPoint origin);
QWidget* MakeTextBoxWidget(TextBox& text, QWidget* parent, QPoint origin);

// The key that presses a button from wherever the focus is (Alt and a letter), or none.
QKeySequence LessonKeyOf(const QWidget& button);

// What the window's zoom (1 = 100 %) changes in one of those widgets beside its place and
// font: the sizes its style draws of its own (a check box's box, the combo box's arrow, the
// buttons' borders, the focus rings).
void ZoomWindowedControl(QWidget& widget, double zoom);

}  // namespace kansu
