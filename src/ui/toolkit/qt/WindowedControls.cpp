#include "ui/toolkit/qt/WindowedControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "ui/toolkit/ObserverLink.h"
#include "ui/toolkit/Pixels.h"
#include "ui/toolkit/Spoken.h"
#include "ui/toolkit/qt/QtLook.h"

namespace kansu {

namespace {

QRect Place(const ControlRect& rect, QPoint origin) {
  const PixelPlace place = WholePixels(rect);
  return QRect(place.left + origin.x(), place.top + origin.y(), place.width, place.height);
}

// Keeps the link alive exactly as long as the widget.
void Link(QWidget* widget, Control& control, std::function<void()> changed) {
  auto* link = new ObserverLink(control, std::move(changed));
  QObject::connect(widget, &QObject::destroyed, [link] { delete link; });
}

QString ColourName(Colour colour) { return ToQColor(colour).name(); }

// The ring of the control that has the keyboard focus: dark blue, which stands out at least
// 3 : 1 against the window's pale green, every button's light face and a text field's white;
// on a dark back (the small check box on the board) white instead.
constexpr const char* kFocusRing = "3px solid #0000c0";
const QColor kFocusRingDark(0x00, 0x00, 0xC0);
constexpr int kFocusRingWidth = 2;

// A check box or a text field that rings itself while it has the keyboard focus, inside its
// own edge, over what the style painted. (A check box is given the focus only by Tab.)
template <typename Base>
class Ringed : public Base {
 public:
  using Base::Base;
  void SetRingColour(const QColor& colour) { ringColour_ = colour; }

 protected:
  void paintEvent(QPaintEvent* event) override {
    Base::paintEvent(event);
    if (!this->hasFocus()) return;
    QPainter painter(this);
    QPen pen(ringColour_, kFocusRingWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.drawRect(QRectF(this->rect()).adjusted(1, 1, -1, -1));
  }
  void focusInEvent(QFocusEvent* event) override {
    Base::focusInEvent(event);
    this->update();
  }
  void focusOutEvent(QFocusEvent* event) override {
    Base::focusOutEvent(event);
    this->update();
  }

 private:
  QColor ringColour_ = kFocusRingDark;
};

QColor RingOn(Colour back) {
  return ToQColor(back).lightnessF() < 0.5 ? Qt::white : kFocusRingDark;
}

}  // namespace

QWidget* MakeButtonWidget(CommandButton& button, EventLoop& loop, QWidget* parent, QPoint origin) {
  auto* widget = new QPushButton(ToQString(button.Caption()), parent);
  widget->setObjectName(QString::fromStdString(button.Name()));
  widget->setGeometry(Place(button.Look().rect, origin));
  widget->setFont(ControlFont(button.Look().font));
  // A graphical button: the face flat in exactly its back colour (a border rule keeps the
  // style from painting its own gradient).
  widget->setStyleSheet(QString("QPushButton { background-color: %1; color: black;"
                                " border: 1px solid #404040; }"
                                "QPushButton:pressed { border: 2px inset #404040; }"
                                "QPushButton:disabled { color: #808080; }"
                                "QPushButton:focus { border: %2; }")
                            .arg(ColourName(button.Look().backColour), kFocusRing));
  // Only Tab gives a button the focus, so its ring shows where the keyboard is and never
  // follows the mouse.
  widget->setFocusPolicy(Qt::TabFocus);
  if (const char key = button.Look().key) {
    widget->setShortcut(QKeySequence(Qt::ALT | Qt::Key(key)));
    widget->setToolTip(ToQString(SpokenCaption(button.Caption()) + "（" + KeyText(key) + "）"));
  }
  widget->setEnabled(button.Enabled());
  QObject::connect(widget, &QPushButton::clicked, [&button, &loop] {
    if (!loop.Ending()) button.Click();
  });
  Link(widget, button, [widget, &button] { widget->setEnabled(button.Enabled()); });
  return widget;
}

QWidget* MakeCheckBoxWidget(CheckBox& box, EventLoop& loop, QWidget* parent, QPoint origin) {
  auto* widget = new Ringed<QCheckBox>(ToQString(box.Look().caption), parent);
  widget->SetRingColour(RingOn(box.Look().backColour));
  widget->setObjectName(QString::fromStdString(box.Name()));
  widget->setGeometry(Place(box.Look().rect, origin));
  widget->setFont(ControlFont(box.Look().font));
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, ToQColor(box.Look().backColour));
  palette.setColor(QPalette::WindowText, ToQColor(box.Look().foreColour));
  widget->setPalette(palette);
  // A button's background role is Button (the style's light grey); the box stands on its own
  // back colour.
  widget->setBackgroundRole(QPalette::Window);
  widget->setAutoFillBackground(true);
  widget->setFocusPolicy(Qt::TabFocus);
  widget->setChecked(box.Ticked());
  // `clicked` comes from the user only (mouse or Space), after the state has changed.
  QObject::connect(widget, &QCheckBox::clicked, [&box, &loop](bool checked) {
    if (!loop.Ending()) box.UserSetValue(checked ? 1 : 0);
  });
  Link(widget, box, [widget, &box] {
    const QSignalBlocker quiet(widget);
    widget->setChecked(box.Ticked());
  });
  return widget;
}

QWidget* MakeComboBoxWidget(ComboBox& combo, QWidget* parent, QPoint origin) {
  auto* widget = new Ringed<QComboBox>(parent);
  widget->setObjectName(QString::fromStdString(combo.Name()));
  widget->setEditable(true);
  widget->setInsertPolicy(QComboBox::NoInsert);
  // Qt completes a typed "1" to the list's "100": the box holds exactly what is typed, and the
  // list still offers its items.
  widget->setCompleter(nullptr);
  // The box is 41 pixels wide: a thin frame and a narrow arrow leave the field room for three
  // digits ("100" and "200" must not both show as "00").
  widget->setStyleSheet(
      "QComboBox { padding: 0px 0px 0px 1px; } QComboBox::drop-down { width: 11px; }");
  for (const std::string& item : combo.Look().items) widget->addItem(ToQString(item));
  widget->setEditText(ToQString(combo.Text()));
  widget->setFont(ControlFont(combo.Look().font));
  widget->setGeometry(Place(combo.Look().rect, origin));
  QObject::connect(widget, &QComboBox::editTextChanged,
                   [&combo](const QString& text) { combo.UserEdited(text.toStdString()); });
  Link(widget, combo, [widget, &combo] {
    const QSignalBlocker quiet(widget);
    widget->setEditText(ToQString(combo.Text()));
  });
  return widget;
}

QWidget* MakeTextBoxWidget(TextBox& text, QWidget* parent, QPoint origin) {
  auto* widget = new Ringed<QLineEdit>(ToQString(text.Text()), parent);
  widget->setObjectName(QString::fromStdString(text.Name()));
  widget->setGeometry(Place(text.Look().rect, origin));
  widget->setFont(ControlFont(text.Look().font));
  widget->setAlignment(Qt::AlignCenter);
  QObject::connect(widget, &QLineEdit::textEdited,
                   [&text](const QString& typed) { text.UserEdited(typed.toStdString()); });
  Link(widget, text, [widget, &text] { widget->setText(ToQString(text.Text())); });
  return widget;
}

}  // namespace kansu
