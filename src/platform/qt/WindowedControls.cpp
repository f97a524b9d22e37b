#include "platform/qt/WindowedControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>

#include "toolkit/AccessibleNames.h"
#include "toolkit/Look.h"
#include "toolkit/ObserverLink.h"
#include "toolkit/Pixels.h"
#include "platform/qt/FocusRing.h"
#include "platform/qt/QtLook.h"
#include "platform/qt/ZoomedStyle.h"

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

// The ring of the control that has the keyboard focus (Look.h); its widths are at 100 %.
const QColor kFocusRingDark = ToQColor(look::kFocusRing);
constexpr int kButtonRingWidth = look::kFocusRingWidth;
constexpr int kFocusRingWidth = look::kFocusRingInsideWidth;

// A length of a style sheet at the zoom.
QString SheetPixels(int pixels, double zoom) {
  return QString("%1px").arg(ZoomedPixels(pixels, zoom));
}

// A graphical button: the face flat in exactly its back colour (a border rule keeps the style
// from painting its own gradient).
QString ButtonSheet(const QColor& face, double zoom) {
  return QString(
             "QPushButton { background-color: %1; color: %6;"
             " border: %2 solid %7; }"
             "QPushButton:pressed { border: %3 inset %7; }"
             "QPushButton:disabled { color: %8; }"
             "QPushButton[kansuRing=\"true\"]:focus { border: %4 solid %5; }")
      .arg(face.name(), SheetPixels(look::kButtonBorderWidth, zoom),
           SheetPixels(look::kButtonPressedBorderWidth, zoom), SheetPixels(kButtonRingWidth, zoom),
           kFocusRingDark.name(), ToQColor(look::kButtonText).name(),
           ToQColor(look::kButtonBorder).name(), ToQColor(look::kButtonDisabledText).name());
}

// The box is 41 pixels wide at 100 %: a thin frame and a narrow arrow leave the field room for
// three digits ("100" and "200" must not both show as "00").
QString ComboBoxSheet(double zoom) {
  return QString("QComboBox { padding: 0px 0px 0px %1; } QComboBox::drop-down { width: %2; }")
      .arg(SheetPixels(1, zoom), SheetPixels(11, zoom));
}

// Where a button keeps its face colour, for its style sheet at another zoom, and its lesson key.
constexpr const char* kFaceProperty = "kansuFace";
constexpr const char* kKeyProperty = "kansuLessonKey";

// A button whose ring (drawn by its style sheet) shows where the keyboard put the focus.
class RingedButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void focusInEvent(QFocusEvent* event) override {
    QPushButton::focusInEvent(event);
    RingFocusIn(*this, event->reason());
  }
  void focusOutEvent(QFocusEvent* event) override {
    QPushButton::focusOutEvent(event);
    RingFocusOut(*this, event->reason());
  }
};

// The ring of `ringed` (while it has the keyboard focus) inside its own edge, painted on
// `onto`: the ringed widget itself, or a child of it that covers part of the ring.
void PaintRing(QWidget& onto, const QWidget& ringed, const QColor& colour) {
  if (!ringed.hasFocus() || !RingShown(ringed)) return;
  QPainter painter(&onto);
  const int width = ZoomedPixels(kFocusRingWidth, WidgetZoom(&ringed));
  QPen pen(colour, width);
  pen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(pen);
  painter.translate(-onto.mapTo(&ringed, QPoint(0, 0)));
  const double inset = width / 2.0;  // the pen runs along the inside of the widget's edge
  painter.drawRect(QRectF(ringed.rect()).adjusted(inset, inset, -inset, -inset));
}

// A check box or a text field that rings itself while it has the keyboard focus, inside its
// own edge, over what the style painted.
template <typename Base>
class Ringed : public Base {
 public:
  using Base::Base;
  void SetRingColour(const QColor& colour) { ringColour_ = colour; }
  QColor RingColour() const { return ringColour_; }

 protected:
  void paintEvent(QPaintEvent* event) override {
    Base::paintEvent(event);
    PaintRing(*this, *this, ringColour_);
  }
  void focusInEvent(QFocusEvent* event) override {
    Base::focusInEvent(event);
    RingFocusIn(*this, event->reason());
    this->update();
  }
  void focusOutEvent(QFocusEvent* event) override {
    Base::focusOutEvent(event);
    RingFocusOut(*this, event->reason());
    this->update();
  }

 private:
  QColor ringColour_ = kFocusRingDark;
};

// The field of an editable combo box: it lies over the middle of the box's ring, and draws
// that part of the ring again over its own face, so that the ring is as wide all round.
class RingedComboField : public QLineEdit {
 public:
  explicit RingedComboField(Ringed<QComboBox>* combo) : QLineEdit(combo), combo_(combo) {}

 protected:
  void paintEvent(QPaintEvent* event) override {
    QLineEdit::paintEvent(event);
    PaintRing(*this, *combo_, combo_->RingColour());
  }

 private:
  Ringed<QComboBox>* combo_;
};

QColor RingOn(Colour back) {
  return ToQColor(back).lightnessF() < 0.5 ? ToQColor(look::kFocusRingOnDark) : kFocusRingDark;
}

}  // namespace

QWidget* MakeButtonWidget(CommandButton& button, EventLoop& loop, QWidget* parent, QPoint origin) {
  auto* widget = new RingedButton(ToQString(button.Caption()), parent);
  widget->setObjectName(QString::fromStdString(button.Name()));
  widget->setGeometry(Place(button.Look().rect, origin));
  widget->setFont(ControlFont(button.Look().font));
  const QColor face = ToQColor(button.Look().backColour);
  widget->setProperty(kFaceProperty, face);
  widget->setStyleSheet(ButtonSheet(face, 1));
  // Tab and a click give a button the focus, so that Space presses the button last clicked;
  // the ring shows only where the keyboard put the focus (FocusRing.h).
  widget->setFocusPolicy(Qt::StrongFocus);
  if (const char key = button.Look().key) {
    const QKeySequence sequence(Qt::ALT | Qt::Key(key));
    widget->setProperty(kKeyProperty, sequence);
    widget->setToolTip(ToQString(SpokenCaption(button.Caption()) + "（" + KeyText(key) + "）"));
    // Each press clicks the button at once, however fast the presses come: a button's own
    // shortcut animates its click for a tenth of a second and drops the presses meanwhile.
    // The focus stays where it is (the read-out being typed in, the board) and shows its ring.
    auto* shortcut = new QShortcut(sequence, widget);
    QObject::connect(shortcut, &QShortcut::activated, widget, [widget] {
      RingForKeyboard();
      widget->click();
    });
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
  widget->setFocusPolicy(Qt::StrongFocus);  // as a button's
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
  // The sheet, then the font, before the field is made: the field is laid out in the box's font
  // from the first (made before it, it was laid out in the default font and again in this one),
  // and takes the font through the sheet as it does after a change of zoom.
  widget->setStyleSheet(ComboBoxSheet(1));
  widget->setFont(ControlFont(combo.Look().font));
  // Placed before it is made editable, which otherwise sizes it to its items first.
  widget->setGeometry(Place(combo.Look().rect, origin));
  widget->setEditable(true);
  widget->setLineEdit(new RingedComboField(widget));
  widget->setInsertPolicy(QComboBox::NoInsert);
  // Qt completes a typed "1" to the list's "100": the box holds exactly what is typed, and the
  // list still offers its items.
  widget->setCompleter(nullptr);
  for (const std::string& item : combo.Look().items) widget->addItem(ToQString(item));
  widget->setEditText(ToQString(combo.Text()));
  QObject::connect(widget, &QComboBox::editTextChanged,
                   [&combo](const QString& text) { combo.UserEdited(text.toStdString()); });
  Link(widget, combo, [widget, &combo] {
    const QSignalBlocker quiet(widget);
    widget->setEditText(ToQString(combo.Text()));
  });
  return widget;
}

QWidget* MakeTextBoxWidget(TextBox& text, QWidget* parent, QPoint origin) {
  // The font before the text: a line edit lays its text out at once, in the font it has then.
  auto* widget = new Ringed<QLineEdit>(parent);
  widget->setFont(ControlFont(text.Look().font));
  widget->setText(ToQString(text.Text()));
  widget->setObjectName(QString::fromStdString(text.Name()));
  widget->setGeometry(Place(text.Look().rect, origin));
  widget->setAlignment(Qt::AlignCenter);
  QObject::connect(widget, &QLineEdit::textEdited,
                   [&text](const QString& typed) { text.UserEdited(typed.toStdString()); });
  Link(widget, text, [widget, &text] { widget->setText(ToQString(text.Text())); });
  return widget;
}

QKeySequence LessonKeyOf(const QWidget& button) {
  return button.property(kKeyProperty).value<QKeySequence>();
}

void ZoomWindowedControl(QWidget& widget, double zoom) {
  SetWidgetZoom(widget, zoom);
  if (auto* button = qobject_cast<QPushButton*>(&widget)) {
    button->setStyleSheet(ButtonSheet(button->property(kFaceProperty).value<QColor>(), zoom));
  } else if (auto* combo = qobject_cast<QComboBox*>(&widget)) {
    combo->setStyleSheet(ComboBoxSheet(zoom));
  }
  widget.update();
}

}  // namespace kansu
